#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorArt.h"

namespace vb {

// What a sprite draws with at one density: a texture and the rectangle of it.
struct SpriteFrame {
    const Texture* texture = nullptr;
    PixelRect source;
    explicit operator bool() const { return texture != nullptr && texture->IsValid(); }
};

// A drawable picture: a rectangle of a shared texture (a bitmap) or a vector drawing that is
// rasterised at the density it is drawn at, with its size in world units and its pivot. Made
// by ImageLoader; a value that sprite renderers and stamps copy freely.
struct Sprite {
    std::shared_ptr<Texture> texture;  // a bitmap; null for vector art
    PixelRect source;                  // in texture pixels
    std::shared_ptr<VectorArt> art;    // vector art drawn on demand; null for a bitmap
    Vector2 size;                      // world units: art pixels / 100
    Vector2 pivot{0.5f, 0.5f};         // normalised, (0,0) bottom left, (1,1) top right
    float pixelsPerUnit = 100;         // texture pixels per world unit of a bitmap

    bool IsValid() const { return art || (texture && texture->IsValid()); }
    // The texture for drawing at `drawnPixelsPerUnit` output pixels per world unit.
    SpriteFrame FrameAt(float drawnPixelsPerUnit) const {
        if (!art) return SpriteFrame{texture.get(), source};
        const Texture* made = art->TextureFor(drawnPixelsPerUnit);
        if (!made) return {};
        return SpriteFrame{made, PixelRect{0, 0, made->Width(), made->Height()}};
    }
    // Output pixels per world unit when drawn `pixelsWide` output pixels across.
    float DensityForWidth(float pixelsWide) const { return size.x > 0 ? pixelsWide / size.x : 0; }
};

}  // namespace vb
