#include "engine/scene2d/MaskedQuadRenderer.h"

#include "engine/render/RenderDevice.h"
#include "engine/scene2d/WorldAffine.h"

namespace vb {

void MaskedQuadRenderer::Draw(DrawContext& context) {
    if (!_material || context.device == nullptr) return;
    auto art = _material->GetSprite(Material::MAIN_TEX);
    if (!art || !art->IsValid()) return;
    RenderDevice& device = *context.device;
    Quad corners = (context.view * WorldAffine(GetTransform())).MapQuad(_quadSize, {0.5f, 0.5f});
    auto mask = _material->GetRenderTexture(Material::MASK_TEX);
    if (!mask) {
        // Nothing painted yet: hidden art is whole, shown art is not there.
        if (_material->Effect() == MaskEffect::SHOW_WHERE_PAINTED) return;
        device.DrawQuad(*art->texture, art->source, corners, _color, BlendMode::NORMAL);
        return;
    }
    if (!_compositor) _compositor = std::make_unique<MaskCompositor>(device.Renderer());
    _compositor->DrawMasked(device, *art->texture, art->source, *mask, _material->Effect(), corners,
                            _color);
}

}  // namespace vb
