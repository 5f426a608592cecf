#include "engine/scene2d/SpriteRenderer.h"

#include "engine/render/PictureSet.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/WorldAffine.h"

namespace vb {

Quad SpriteRenderer::Corners(const DrawContext& context, float& density) const {
    Affine2D flip = Affine2D::Scaling({_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f});
    Affine2D place = context.view * WorldAffine(GetTransform()) * flip;
    density = context.device->DrawnDensity(place) * context.zoomAhead;
    return place.MapQuad(_sprite->size, _sprite->pivot);
}

void SpriteRenderer::AddPictures(DrawContext& context, PictureSet& set) {
    if (!_sprite || !_sprite->art || context.device == nullptr || _color.a <= 0) return;
    float density = 0;
    Quad corners = Corners(context, density);
    if (context.device->OnTarget(corners)) set.Add(_sprite->art, density);
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (!_sprite || !_sprite->IsValid() || context.device == nullptr || _color.a <= 0) return;
    float density = 0;
    Quad corners = Corners(context, density);
    if (!context.device->OnTarget(corners)) return;  // off the target: not even rasterised
    SpriteFrame frame = _sprite->FrameAt(density);
    if (frame)
        context.device->DrawQuad(*frame.texture, frame.source, corners, _color, BlendMode::NORMAL);
}

}  // namespace vb
