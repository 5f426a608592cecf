#include "engine/render/SvgRaster.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SurfacePixels.h"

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
    std::optional<RgbaImage> image = SurfacePixels::Take(loaded);
    if (!image) error = IMG_GetError();
    return image;
}

}  // namespace vb
