#include "engine/scene2d/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/ArtRect.h"
#include "engine/render/PictureSet.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/WorldAffine.h"

namespace vb {

namespace {
// How far past the target's edges (a share of its longer side) a large drawing's tiles are
// made: a hop, a squash or a sway then finds them there.
constexpr float SEEN_MARGIN = 0.125f;
}  // namespace

Affine2D SpriteRenderer::Placement(const DrawContext& context) const {
    Affine2D flip = Affine2D::Scaling({_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f});
    return context.view * WorldAffine(GetTransform()) * flip;
}

ArtRect SpriteRenderer::Seen(const DrawContext& context, const Affine2D& place) const {
    PixelRect viewport = context.device->Viewport();
    Vector2 size(static_cast<float>(viewport.w), static_cast<float>(viewport.h));
    return ArtRect::Seen(place, _sprite->size, _sprite->pivot, size,
                         SEEN_MARGIN * std::max(size.x, size.y));
}

void SpriteRenderer::AddPictures(DrawContext& context, PictureSet& set) {
    if (!_sprite || !_sprite->art || context.device == nullptr || _color.a <= 0) return;
    Affine2D place = Placement(context);
    float density = context.device->DrawnDensity(place) * context.zoomAhead;
    if (context.device->OnTarget(place.MapQuad(_sprite->size, _sprite->pivot)))
        set.Add(_sprite->art, density, Seen(context, place));
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (!_sprite || !_sprite->IsValid() || context.device == nullptr || _color.a <= 0) return;
    Affine2D place = Placement(context);
    float density = context.device->DrawnDensity(place) * context.zoomAhead;
    Quad corners = place.MapQuad(_sprite->size, _sprite->pivot);
    if (!context.device->OnTarget(corners)) return;  // off the target: not even rasterised
    if (!_sprite->art) {
        SpriteFrame frame = _sprite->FrameAt(density);
        if (frame)
            context.device->DrawQuad(*frame.texture, frame.source, corners, _color,
                                     BlendMode::NORMAL);
        return;
    }
    for (const ArtPiece& piece : _sprite->art->PiecesFor(density, Seen(context, place))) {
        // Every tile's corners come from the same placement, so neighbours meet exactly.
        Quad pieceCorners =
            piece.part == ArtRect::Whole()
                ? corners
                : ArtRect::Corners(place, _sprite->size, _sprite->pivot, piece.part);
        context.device->DrawQuad(*piece.texture, piece.source, pieceCorners, _color,
                                 BlendMode::NORMAL);
    }
}

}  // namespace vb
