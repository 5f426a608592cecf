#include "engine/render/SvgRaster.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace vb {

std::optional<RgbaImage> SvgRaster::Rasterize(std::string_view svg, int width, int height,
                                              std::string_view what) {
    std::string error;
    std::optional<RgbaImage> image = TryRasterize(svg, width, height, error);
    if (!image) Log::Line(std::string(what) + ": not a readable SVG: " + error);
    return image;
}

std::optional<RgbaImage> SvgRaster::TryRasterize(std::string_view svg, int width, int height,
                                                 std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* rgba =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = IMG_GetError();
        return std::nullopt;
    }
    RgbaImage image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace vb
