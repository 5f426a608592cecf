#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace vb {

// Pixels in memory, 8-bit R, G, B, A per pixel, rows from the top, no padding: what a render
// texture reads back into and what the codecs take and give. Owned by whoever holds it.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    const uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<size_t>(y) * width + x) * 4];
    }
    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    void Set(int x, int y, Color c) {
        uint8_t* p = At(x, y);
        p[0] = Color::ToByte(c.r);
        p[1] = Color::ToByte(c.g);
        p[2] = Color::ToByte(c.b);
        p[3] = Color::ToByte(c.a);
    }
};

}  // namespace vb
