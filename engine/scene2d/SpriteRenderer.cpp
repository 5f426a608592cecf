#include "engine/scene2d/SpriteRenderer.h"

#include "engine/render/RenderDevice.h"
#include "engine/scene2d/WorldAffine.h"

namespace vb {

void SpriteRenderer::Draw(DrawContext& context) {
    if (!_sprite || !_sprite->IsValid() || context.device == nullptr || _color.a <= 0) return;
    Affine2D flip = Affine2D::Scaling({_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f});
    Affine2D place = context.view * WorldAffine(GetTransform()) * flip;
    Quad corners = place.MapQuad(_sprite->size, _sprite->pivot);
    if (!context.device->OnTarget(corners)) return;  // off the target: not even rasterised
    SpriteFrame frame = _sprite->FrameAt(context.device->DrawnDensity(place) * context.zoomAhead);
    if (frame)
        context.device->DrawQuad(*frame.texture, frame.source, corners, _color, BlendMode::NORMAL);
}

}  // namespace vb
