#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Texture.h"

namespace vb {

// A drawable picture: a rectangle of a shared texture with its size in world units and its
// pivot. Made by ImageLoader; a value that sprite renderers and stamps copy freely.
struct Sprite {
    std::shared_ptr<Texture> texture;
    PixelRect source;           // in texture pixels
    Vector2 size;               // world units: art pixels / 100
    Vector2 pivot{0.5f, 0.5f};  // normalised, (0,0) bottom left, (1,1) top right
    float pixelsPerUnit = 100;  // texture pixels per world unit (100 x oversampling)

    bool IsValid() const { return texture && texture->IsValid(); }
};

}  // namespace vb
