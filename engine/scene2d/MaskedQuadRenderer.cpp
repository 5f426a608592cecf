#include "engine/scene2d/MaskedQuadRenderer.h"

#include "engine/render/RenderDevice.h"
#include "engine/scene2d/WorldAffine.h"

namespace vb {

void MaskedQuadRenderer::Draw(DrawContext& context) {
    if (!_material || context.device == nullptr) return;
    auto art = _material->GetSprite(Material::MAIN_TEX);
    if (!art || !art->IsValid()) return;
    RenderDevice& device = *context.device;
    Affine2D place = context.view * WorldAffine(GetTransform());
    Quad corners = place.MapQuad(_quadSize, {0.5f, 0.5f});
    // The art is stretched over the quad: its density follows the quad's size.
    float across = _quadSize.x * device.DrawnDensity(place) * context.zoomAhead;
    SpriteFrame frame = art->FrameAt(art->DensityForWidth(across));
    if (!frame) return;
    auto mask = _material->GetRenderTexture(Material::MASK_TEX);
    if (!mask) {
        // Nothing painted yet: hidden art is whole, shown art is not there.
        if (_material->Effect() == MaskEffect::SHOW_WHERE_PAINTED) return;
        device.DrawQuad(*frame.texture, frame.source, corners, _color, BlendMode::NORMAL);
        return;
    }
    if (!_compositor) _compositor = std::make_unique<MaskCompositor>(device.Renderer());
    _compositor->DrawMasked(device, *frame.texture, frame.source, *mask, _material->Effect(),
                            corners, _color);
}

}  // namespace vb
