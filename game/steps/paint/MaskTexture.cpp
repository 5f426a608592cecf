/*
 * Supplies the wiping variant of MaskTextureBase: its InitTexture calls back into BindTextures and
 * QuadSizeLine here.
 */
#include "game/steps/paint/MaskTexture.h"

#include "engine/content/Fields.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/MaskedQuadRenderer.h"
#include "engine/scene2d/Material.h"

namespace vb {

void MaskTexture::DeclareFields(Fields<MaskTexture>& f) {
    f.Field("_camera", &MaskTexture::_camera)
        .Field("_meshRenderer", &MaskTexture::_meshRenderer)
        .Field("_texture", &MaskTexture::_texture);
}

void MaskTexture::OnCreated() {
    // Goes first because it finds the main camera, which the mask density is worked out from, and
    // switches off the mask camera that InitTexture enables again.
    MaskTextureBase::OnCreated();
    InitTexture();
}

void MaskTexture::BindTextures(Material& material, std::shared_ptr<const Sprite> art,
                               std::shared_ptr<RenderTexture> mask) const {
    material.SetTexture(Material::MAIN_TEX, std::move(art));
    material.SetTexture(Material::MASK_TEX, std::move(mask));
    material.SetEffect(MaskEffect::HIDE_WHERE_PAINTED);
}

std::string MaskTexture::QuadSizeLine(float height, float width, float orthographicSize) const {
    // A quad 2 high and 1.5 wide with a half height of 1 gives "Quad Size 2 1.5 1".
    return "Quad Size " + Number(height) + " " + Number(width) + " " + Number(orthographicSize);
}

}  // namespace vb
