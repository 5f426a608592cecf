/*
 * Copies a loaded SDL surface into a packed RgbaImage, freeing the surface whatever the outcome.
 */
#include "engine/render/SurfacePixels.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace vb {

std::optional<RgbaImage> SurfacePixels::Take(SDL_Surface* loaded) {
    SDL_Surface* rgba =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (rgba == nullptr) return std::nullopt;
    RgbaImage image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad rows, so the source advances by pitch and the image by its width.
        std::memcpy(image.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace vb
