/*
 * Measures and places a block of equal cells. Arrange and PreferredSize share ColumnCount and
 * BlockSize, so for the same width they agree on the number of rows.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace vb {

int GridLayoutGroup::ColumnCount(float width) const {
    if (_columns > 0) return _columns;
    Padding p = GetPadding();
    // Columns have one gap fewer than cells, so one spacing is added. Width 320 without padding,
    // cell 100 and spacing 10 give 330 / 110 = 3 columns.
    float free = width - p.left - p.right + _spacing.x;
    float step = _cellSize.x + _spacing.x;
    if (step <= 0) return 1;
    // The small term keeps rounding error from losing a column that just fits; the minimum of 1
    // keeps later divisions valid.
    return std::max(1, static_cast<int>(std::floor(free / step + 1e-4f)));
}

Vector2 GridLayoutGroup::BlockSize(int count, int columns) const {
    if (count == 0) return {};
    int usedColumns = std::min(count, columns);
    // Rounds up: 7 children in 3 columns take 3 rows.
    int rows = (count + columns - 1) / columns;
    return {usedColumns * _cellSize.x + (usedColumns - 1) * _spacing.x,
            rows * _cellSize.y + (rows - 1) * _spacing.y};
}

void GridLayoutGroup::Arrange(RectTransform& self, const UiRect& rect) {
    auto children = LayoutChildren(self.GetGameObject());
    int columns = ColumnCount(rect.Width());
    Padding p = GetPadding();
    // The block of full rows is aligned as a whole inside the free space.
    Vector2 block = BlockSize(static_cast<int>(children.size()), columns);
    Vector2 fraction = AnchorFraction(ChildAlignment());
    float freeX = rect.Width() - p.left - p.right - block.x;
    float freeY = rect.Height() - p.top - p.bottom - block.y;
    // The fraction counts upwards but offsets run down from the top, hence 1 - fraction.y.
    Vector2 start{p.left + freeX * fraction.x, p.top + freeY * (1 - fraction.y)};
    for (size_t i = 0; i < children.size(); ++i) {
        int row = static_cast<int>(i) / columns;
        int column = static_cast<int>(i) % columns;
        Vector2 topLeft{start.x + column * (_cellSize.x + _spacing.x),
                        start.y + row * (_cellSize.y + _spacing.y)};
        Place(*children[i], topLeft, _cellSize);
    }
}

Vector2 GridLayoutGroup::PreferredSize(GameObject& self, float widthLimit) {
    auto children = LayoutChildren(self);
    float width = widthLimit;
    if (width <= 0)
        if (auto* rect = self.GetComponent<RectTransform>()) width = rect->Size().x;
    Padding p = GetPadding();
    Vector2 block = BlockSize(static_cast<int>(children.size()), ColumnCount(width));
    // A fixed column count asks for full rows: 2 children in 4 columns of 100 with spacing 10 need
    // 430, not 210.
    if (_columns > 0 && !children.empty())
        block.x = _columns * _cellSize.x + (_columns - 1) * _spacing.x;
    return {block.x + p.left + p.right, block.y + p.top + p.bottom};
}

}  // namespace vb
