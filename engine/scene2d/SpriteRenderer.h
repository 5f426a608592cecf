#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/ArtRect.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/Renderable.h"

namespace vb {

// Draws one sprite at its object's world placement, tinted and optionally mirrored, in the
// world of every camera that sees the object's layer. Owned by its GameObject; the sprite is
// shared with the sprite cache. No sprite: nothing is drawn.
class SpriteRenderer : public Renderable {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    // Multiplies the sprite's colour; alpha included (black keeps the shape: a locked look).
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Mirrors about the pivot.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    void Draw(DrawContext& context) override;
    void AddPictures(DrawContext& context, PictureSet& set) override;

private:
    // Local units to target pixels.
    Affine2D Placement(const DrawContext& context) const;
    // The part of the drawing on the target (with a margin for small motion).
    ArtRect Seen(const DrawContext& context, const Affine2D& place) const;

    std::shared_ptr<const Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace vb
