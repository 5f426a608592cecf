#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/MaskCompositor.h"
#include "engine/scene2d/Material.h"
#include "engine/scene2d/Renderable.h"

namespace vb {

// A world quad that shows its material's art ("_MainTex") through its painted mask
// ("_MaskTex"), hiding or showing the art where painted. The quad is QuadSize world units
// (1 x 1 by default, so the object's scale sets its size), centred on the object. Without a
// mask nothing is painted: hidden art shows whole, shown art not at all; without art nothing is
// drawn. Owned by its GameObject; it owns the compositing texture, made on first draw.
class MaskedQuadRenderer : public Renderable {
public:
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    Vector2 QuadSize() const { return _quadSize; }
    void SetQuadSize(Vector2 size) { _quadSize = size; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Draw(DrawContext& context) override;

private:
    std::shared_ptr<Material> _material = std::make_shared<Material>();
    Vector2 _quadSize{1, 1};
    Color _color = Color::White();
    std::unique_ptr<MaskCompositor> _compositor;
};

}  // namespace vb
