/*
 * Does colour arithmetic on plain float values, usable at compile time. Only ToByte limits the
 * range, so products and blends may pass 1 or drop below 0 until they are converted.
 */
#pragma once

#include <cstdint>

namespace vb {

// A colour with float channels from 0 to 1: tints, palettes, clear colours.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // Channel as a byte, rounded and clamped.
    static constexpr uint8_t ToByte(float v) {
        float c = v < 0 ? 0 : (v > 1 ? 1 : v);
        // The cast cuts off the fraction, so adding 0.5 first rounds to nearest: 0.5 becomes
        // 127.5, then 128.
        return static_cast<uint8_t>(c * 255.0f + 0.5f);
    }
    // Alpha is blended like the other channels, and t is not clamped: from 0 to 1, a t of 1.5
    // gives 1.5.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
};

}  // namespace vb
