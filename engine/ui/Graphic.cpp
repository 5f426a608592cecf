/*
 * Links a graphic to its RectTransform and mixes its drawing colour, where a group alpha of 0
 * leaves it fully transparent.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace vb {

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(GetGameObject());
}

void Graphic::OnCreated() {
    RectTransform::Of(GetGameObject());
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = _color * _stateTint;
    c.a *= groupAlpha;
    return c;
}

}  // namespace vb
