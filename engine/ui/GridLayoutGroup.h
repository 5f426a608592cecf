#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace vb {

// Places its children in a grid of equal cells, row by row from the top-left corner:
// child i goes to row i / columns, column i % columns. With `columns` 0 as many columns fit
// as the width allows. Owned by its GameObject.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }
    int Columns() const { return _columns; }
    void SetColumns(int columns) { _columns = columns < 0 ? 0 : columns; }

    // The number of columns in a rectangle this wide.
    int ColumnCount(float width) const;

    void Arrange(RectTransform& self, const UiRect& rect) override;
    Vector2 PreferredSize(GameObject& self, float widthLimit) override;

private:
    Vector2 BlockSize(int count, int columns) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    int _columns = 0;
};

}  // namespace vb
