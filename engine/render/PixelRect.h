#pragma once

namespace vb {

// A rectangle of whole pixels, origin top left: texture source rectangles and viewports.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace vb
