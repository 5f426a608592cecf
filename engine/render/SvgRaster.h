#pragma once

#include <optional>
#include <string_view>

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
};

}  // namespace vb
