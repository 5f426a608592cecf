#include "game/steps/paint/ReveseMaskTexture.h"

#include "engine/content/Fields.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/MaskedQuadRenderer.h"
#include "engine/scene2d/Material.h"

namespace vb {

namespace {
// The whole texture a sprite is cut from, at the sprite's density.
std::shared_ptr<const Sprite> WholeTexture(const Sprite& sprite) {
    // Art not rasterised yet has no texture to measure: it is used as it is.
    if (!sprite.IsValid() || !sprite.texture) return std::make_shared<const Sprite>(sprite);
    Sprite whole = sprite;
    whole.source = PixelRect{0, 0, sprite.texture->Width(), sprite.texture->Height()};
    whole.size = Vector2(static_cast<float>(whole.source.w) / sprite.pixelsPerUnit,
                         static_cast<float>(whole.source.h) / sprite.pixelsPerUnit);
    whole.pivot = Vector2(0.5f, 0.5f);
    return std::make_shared<const Sprite>(whole);
}
}  // namespace

void ReveseMaskTexture::DeclareFields(Fields<ReveseMaskTexture>& f) {
    f.Field("_camera", &ReveseMaskTexture::_camera)
        .Field("_meshRenderer", &ReveseMaskTexture::_meshRenderer);
}

void ReveseMaskTexture::SetTexture(const std::shared_ptr<const Sprite>& sprite) {
    _texture = sprite ? WholeTexture(*sprite) : nullptr;
    InitTexture();
}

void ReveseMaskTexture::BindTextures(Material& material, std::shared_ptr<const Sprite> art,
                                     std::shared_ptr<RenderTexture> mask) const {
    // The engine's masked quad always takes the art in its art slot and the paint in its mask
    // slot; showing only where painted is what makes this the laying-on mask.
    material.SetTexture(Material::MAIN_TEX, std::move(art));
    material.SetTexture(Material::MASK_TEX, std::move(mask));
    material.SetEffect(MaskEffect::SHOW_WHERE_PAINTED);
}

std::string ReveseMaskTexture::QuadSizeLine(float height, float width,
                                            float orthographicSize) const {
    return "Quad Size " + Number(height) + " " + Number(width) + " " + Number(orthographicSize) +
           " ";
}

}  // namespace vb
