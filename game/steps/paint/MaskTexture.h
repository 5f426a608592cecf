#pragma once

#include "engine/content/AssetRef.h"
#include "game/steps/paint/MaskTextureBase.h"

namespace vb {

template <class T>
class Fields;

// The mask that wipes a layer away: the quad shows the layer's art (set in content) except
// where the tool's stamp has passed. Starts its mask when created. Used by the brush cleaning
// and the shaving steps, on the step's own object.
class MaskTexture : public MaskTextureBase {
public:
    static void DeclareFields(Fields<MaskTexture>& fields);

    std::shared_ptr<const Sprite> Art() const override { return _texture.Asset(); }
    // For a mask built in code: the art content otherwise names, set before it is created.
    void SetArt(std::shared_ptr<const Sprite> art) {
        _texture = AssetRef<Sprite>("", std::move(art));
    }

protected:
    void OnCreated() override;
    void BindTextures(Material& material, std::shared_ptr<const Sprite> art,
                      std::shared_ptr<RenderTexture> mask) const override;
    std::string QuadSizeLine(float height, float width, float orthographicSize) const override;

private:
    AssetRef<Sprite> _texture;
};

}  // namespace vb
