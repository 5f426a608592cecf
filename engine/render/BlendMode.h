#pragma once

namespace vb {

// How a drawn quad combines with the target; d is the target, s the quad's colour (texture
// times tint). A value the caller picks per draw.
enum class BlendMode {
    NONE,            // d = s: copies, alpha included
    NORMAL,          // straight alpha: d.rgb = s.rgb*s.a + d.rgb*(1-s.a), d.a = s.a + d.a*(1-s.a)
    PREMULTIPLIED,   // s.rgb already carries s.a: d = s + d*(1-s.a); for drawing render textures
    ADDITIVE,        // d.rgb += s.rgb*s.a, alpha kept
    ERASE_BY_ALPHA,  // d *= 1 - s.a, colour and alpha: a mask stamp takes paint away
    KEEP_BY_ALPHA,   // d *= s.a, colour and alpha: only what the mask covers is kept
};

inline constexpr int BLEND_MODE_COUNT = 6;

// What the paint in a mask does to the art drawn through it. Paint is the mask's alpha: a mask
// is cleared to transparent and stamps drawn into it with NORMAL blending raise its alpha.
enum class MaskEffect {
    HIDE_WHERE_PAINTED,  // art * (1 - paint): brushing wipes the layer away
    SHOW_WHERE_PAINTED,  // art * paint: brushing lays the layer on, only inside its own shape
};

}  // namespace vb
