#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/render/Affine2D.h"
#include "engine/render/BlendMode.h"
#include "engine/render/PixelRect.h"

struct SDL_Texture;

namespace vb {

// One clear or quad bound for the screen, with the drawing state it was asked under: what a
// screen pass records so that it can tell whether a frame shows the same as the last one, and
// can draw it later. Corners, viewport and clip are in reference pixels, the viewport relative
// to the reference view, the corners and the clip relative to the viewport.
struct ScreenCommand {
    enum class Kind : uint8_t { CLEAR, QUAD };

    Kind kind = Kind::QUAD;
    SDL_Texture* native = nullptr;  // borrowed; the pass is done before it goes
    int width = 0;
    int height = 0;
    uint64_t serial = 0;
    uint64_t version = 0;
    bool opaque = false;  // every texel has alpha 1
    PixelRect source;
    Quad corners{};
    Color tint;  // the colour, for a clear
    BlendMode mode = BlendMode::NORMAL;
    PixelRect viewport;
    bool wholeView = false;  // the viewport is the whole reference view
    bool clipped = false;
    PixelRect clip;

    // Names the command and the pixels it draws from: equal hashes draw the same.
    uint64_t Hash() const;
    // Whether nothing drawn before it can show through: it replaces every pixel of the view.
    bool CoversView() const;
    // Reference pixels it can touch, at most the viewport's.
    float Area() const;
    // A quad wholly outside the view, or with no width or height: it touches no pixel.
    bool DrawsNothing() const { return kind == Kind::QUAD && !(Area() > 0); }
};

}  // namespace vb
