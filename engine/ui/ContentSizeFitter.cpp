/*
 * Turns the content's preferred size into a size delta, and an unconstrained axis keeps its
 * current size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace vb {

void ContentSizeFitter::Fit(RectTransform& rect, const UiRect& parentRect) {
    Vector2 parentSize = parentRect.Size();
    Vector2 stretch = Vector2::Scale(parentSize, rect.AnchorMax() - rect.AnchorMin());
    Vector2 size = rect.RectIn(parentRect).Size();
    if (_horizontal == FitMode::PREFERRED_SIZE)
        size.x = LayoutRebuilder::PreferredSize(GetGameObject()).x;
    if (_vertical == FitMode::PREFERRED_SIZE)
        size.y = LayoutRebuilder::PreferredSize(GetGameObject(), size.x).y;
    // With anchors 0 to 1 across a 300-wide parent and a preferred width of 200, the delta is
    // -100.
    Vector2 delta = size - stretch;
    if (delta != rect.SizeDelta()) rect.SetSizeDelta(delta);
}

}  // namespace vb
