/*
 * Rasterises SVG text through SDL_image and hands the surface to SurfacePixels for copying.
 * Rasterize adds logging to TryRasterize, while TryRasterizePart first has SvgText rewrite the
 * root tag to show one rectangle, then rasterises that text and repairs pixels beyond the
 * drawing's edges.
 */
#include "engine/render/SvgRaster.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SurfacePixels.h"
#include "engine/render/SvgText.h"

namespace vb {

namespace {
// Rows and columns of `image` (placed at `part` of a whole `width` x `height`) that lie past
// the whole's edges take the nearest pixels inside it.
void RepeatEdges(RgbaImage& image, PixelRect part, int width, int height) {
    // For a size of 100, -3 becomes 0 and 105 becomes 99.
    auto inside = [](int at, int size) { return std::clamp(at, 0, size - 1); };
    for (int y = 0; y < image.height; ++y) {
        // Back in the part's own rows: with part.y = -2, row 0 copies row 2. A nearest row outside
        // the part is skipped.
        int from = inside(part.y + y, height) - part.y;
        if (from != y && from >= 0 && from < image.height)
            std::memcpy(image.At(0, y), image.At(0, from), static_cast<size_t>(image.width) * 4);
    }
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            int from = inside(part.x + x, width) - part.x;
            if (from != x && from >= 0 && from < image.width)
                std::memcpy(image.At(x, y), image.At(from, y), 4);
        }
}
}  // namespace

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
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here on success and failure
    // alike.
    if (rw) SDL_RWclose(rw);
    std::optional<RgbaImage> image = SurfacePixels::Take(loaded);
    if (!image) error = IMG_GetError();
    return image;
}

std::optional<RgbaImage> SvgRaster::TryRasterizePart(std::string_view svg, int wholeWidth,
                                                     int wholeHeight, PixelRect part,
                                                     std::string& error) {
    std::optional<std::string> region = SvgText::Region(svg, wholeWidth, wholeHeight, part);
    if (!region) {
        error = "the drawing declares no size";
        return std::nullopt;
    }
    std::optional<RgbaImage> image = TryRasterize(*region, part.w, part.h, error);
    // The rasteriser keeps the drawing's shape and may return another size; the offsets in
    // RepeatEdges hold only for an exact match.
    if (image && image->width == part.w && image->height == part.h)
        RepeatEdges(*image, part, wholeWidth, wholeHeight);
    return image;
}

}  // namespace vb
