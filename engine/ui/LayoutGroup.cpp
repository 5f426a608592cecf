/*
 * Collects the children that take part in a layout and turns their top-left, y-down places into
 * anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace vb {

std::vector<RectTransform*> LayoutGroup::LayoutChildren(GameObject& self) {
    std::vector<RectTransform*> children;
    for (const auto& child : self.Children()) {
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size) {
    Vector2 pivot = child.Pivot();
    // The child keeps its pivot, so the pivot's share of the size is added: topLeft (10, 20), size
    // (100, 40) and a centred pivot give (60, -40).
    Vector2 position{topLeft.x + size.x * pivot.x, -(topLeft.y + size.y * (1 - pivot.y))};
    // Each setter rewrites the Transform after walking up the parents, so unchanged values are
    // skipped.
    if (child.AnchorMin() != Vector2(0, 1) || child.AnchorMax() != Vector2(0, 1))
        child.SetAnchors({0, 1}, {0, 1});
    if (child.SizeDelta() != size) child.SetSizeDelta(size);
    if (child.AnchoredPosition() != position) child.SetAnchoredPosition(position);
}

}  // namespace vb
