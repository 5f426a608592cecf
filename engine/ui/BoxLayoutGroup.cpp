/*
 * Lines children up in a row or column and reports the space such a line needs. Arrange and
 * PreferredSize both measure through ChildSize, so both follow the same width and height switches.
 * Arrange measures every child before placing the first, since the starting position depends on
 * the total length.
 */
#include "engine/ui/BoxLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace vb {

Vector2 BoxLayoutGroup::ChildSize(RectTransform& child) const {
    Vector2 size = child.Size();
    if (_controlWidth) size.x = LayoutRebuilder::PreferredSize(child.GetGameObject()).x;
    // Width is settled first because the preferred height is asked for at that width.
    if (_controlHeight) size.y = LayoutRebuilder::PreferredSize(child.GetGameObject(), size.x).y;
    return size;
}

void BoxLayoutGroup::Arrange(RectTransform& self, const UiRect& rect) {
    auto children = LayoutChildren(self.GetGameObject());
    if (children.empty()) return;
    std::vector<Vector2> sizes;
    float along = 0;
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(*child));
        along += _vertical ? sizes.back().y : sizes.back().x;
    }
    // The empty case has already returned, so the unsigned count minus one can't wrap.
    along += _spacing * static_cast<float>(children.size() - 1);
    Padding p = GetPadding();
    Vector2 fraction = AnchorFraction(ChildAlignment());
    // Free space inside the padding, measured from the top-left corner (y down).
    Vector2 free{rect.Width() - p.left - p.right, rect.Height() - p.top - p.bottom};
    // With 300 free, two children 100 high and spacing 20, along is 220; at fraction 0.5 the
    // column starts 40 below the top padding and the second child 160 below it.
    float cursor = _vertical ? p.top + (free.y - along) * (1 - fraction.y)
                             : p.left + (free.x - along) * fraction.x;
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 s = sizes[i];
        Vector2 topLeft = _vertical ? Vector2{p.left + (free.x - s.x) * fraction.x, cursor}
                                    : Vector2{cursor, p.top + (free.y - s.y) * (1 - fraction.y)};
        Place(*children[i], topLeft, s);
        cursor += (_vertical ? s.y : s.x) + _spacing;
    }
}

Vector2 BoxLayoutGroup::PreferredSize(GameObject& self, float /*widthLimit*/) {
    auto children = LayoutChildren(self);
    Padding p = GetPadding();
    Vector2 total;
    for (RectTransform* child : children) {
        Vector2 s = ChildSize(*child);
        if (_vertical) {
            total.y += s.y;
            total.x = std::max(total.x, s.x);
        } else {
            total.x += s.x;
            total.y = std::max(total.y, s.y);
        }
    }
    // With no children the result is the padding alone.
    if (!children.empty()) {
        float gaps = _spacing * static_cast<float>(children.size() - 1);
        (_vertical ? total.y : total.x) += gaps;
    }
    return {total.x + p.left + p.right, total.y + p.top + p.bottom};
}

}  // namespace vb
