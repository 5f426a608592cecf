#pragma once

#include <optional>

#include "engine/render/RgbaImage.h"

struct SDL_Surface;

namespace vb {

// What an image library loaded, as tightly packed RGBA pixels. Stateless.
struct SurfacePixels {
    SurfacePixels() = delete;

    // Converts and copies `loaded`, then frees it (null is allowed); nothing when the
    // conversion fails, with SDL's error set.
    [[nodiscard]] static std::optional<RgbaImage> Take(SDL_Surface* loaded);
};

}  // namespace vb
