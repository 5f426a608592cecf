#pragma once

#include <optional>
#include <string_view>

#include "engine/render/PixelRect.h"
#include "engine/render/RgbaImage.h"

namespace vb {

// Turns SVG text into pixels of a given size. Stateless; a drawing that cannot be read gives
// no image and one log line naming `what`.
class SvgRaster {
public:
    [[nodiscard]] static std::optional<RgbaImage> Rasterize(std::string_view svg, int width,
                                                            int height, std::string_view what);
    // The same without logging, for other threads: on failure, `error` says why.
    [[nodiscard]] static std::optional<RgbaImage> TryRasterize(std::string_view svg, int width,
                                                               int height, std::string& error);
    // The pixels `part` of the drawing rasterised at `wholeWidth` x `wholeHeight`, made by
    // rasterising only that part. Pixels of the part beyond the drawing's edge repeat the
    // edge, as sampling the whole picture would.
    [[nodiscard]] static std::optional<RgbaImage> TryRasterizePart(std::string_view svg,
                                                                   int wholeWidth, int wholeHeight,
                                                                   PixelRect part,
                                                                   std::string& error);
};

}  // namespace vb
