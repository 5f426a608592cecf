#pragma once

#include <cmath>

namespace vb {

// Small float helpers shared by the engine and the game.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float DEG_TO_RAD = PI / 180.0f;
    static constexpr float RAD_TO_DEG = 180.0f / PI;

    static constexpr float Clamp(float v, float lo, float hi) {
        return v < lo ? lo : (v > hi ? hi : v);
    }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Hermite smoothstep 3t^2 - 2t^3 of t clamped between from and to.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = t * t * (3.0f - 2.0f * t);
        return from + (to - from) * t;
    }
    // Nearest integer; a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-5f; }
    // Angle difference in degrees wrapped to [-180, 180).
    static float DeltaAngle(float from, float to) {
        float d = std::fmod(to - from, 360.0f);
        if (d >= 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        return d;
    }
};

}  // namespace vb
