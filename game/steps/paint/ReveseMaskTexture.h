#pragma once

#include "game/steps/paint/MaskTextureBase.h"

namespace vb {

template <class T>
class Fields;

// The mask that lays a layer on: the quad shows the art it is given only where the tool's
// stamp has passed, and only inside the art's own shape. Has no mask until SetTexture gives it
// art; each SetTexture starts a fresh one. Used by the painting steps, on the step's own object.
class ReveseMaskTexture : public MaskTextureBase {
public:
    static void DeclareFields(Fields<ReveseMaskTexture>& fields);

    // The sprite's whole texture becomes the art (not only the sprite's rectangle of it), then
    // the mask starts over.
    void SetTexture(const std::shared_ptr<const Sprite>& sprite);

    std::shared_ptr<const Sprite> Art() const override { return _texture; }

protected:
    void BindTextures(Material& material, std::shared_ptr<const Sprite> art,
                      std::shared_ptr<RenderTexture> mask) const override;
    std::string QuadSizeLine(float height, float width, float orthographicSize) const override;

private:
    std::shared_ptr<const Sprite> _texture;
};

}  // namespace vb
