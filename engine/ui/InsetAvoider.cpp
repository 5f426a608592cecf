#include "engine/ui/InsetAvoider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenInsets.h"

namespace vb {

void InsetAvoider::OnLateUpdate() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    Vector2 position = rect->AnchoredPosition();
    // Moved by something else since the last frame: that is the element's own place now.
    const float own = _placed && position.y == _written ? _written - _lift : position.y;
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    _lift = ScreenInsets::Bottom() / scale;  // screen reference pixels to canvas units
    position.y = own + _lift;
    _written = position.y;
    _placed = true;
    rect->SetAnchoredPosition(position);
}

}  // namespace vb
