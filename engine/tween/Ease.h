#pragma once

namespace vb {

// Easing curves by their standard Penner names. A tween that names none uses DEFAULT_EASE.
enum class Ease {
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_QUART,
    OUT_QUART,
    IN_OUT_QUART,
    IN_EXPO,
    OUT_EXPO,
    IN_OUT_EXPO,
    IN_CIRC,
    OUT_CIRC,
    IN_OUT_CIRC,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    IN_ELASTIC,
    OUT_ELASTIC,
    IN_OUT_ELASTIC,
    IN_BOUNCE,
    OUT_BOUNCE,
    IN_OUT_BOUNCE,
};

// The default ease: out-quad, a gentle deceleration.
inline constexpr Ease DEFAULT_EASE = Ease::OUT_QUAD;

// The eased progress for a linear progress t in [0, 1]; 0 and 1 map to themselves.
float EaseValue(Ease ease, float t);

}  // namespace vb
