#pragma once

#include "engine/math/Vector2.h"

namespace vb {

// An axis-aligned rectangle by its two corners: element rectangles in their own y-up local
// frame, clip and screen rectangles in target pixels. A value type.
struct UiRect {
    Vector2 min;
    Vector2 max;

    static constexpr UiRect FromPositionSize(Vector2 position, Vector2 size) {
        return {position, position + size};
    }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vector2 Size() const { return max - min; }
    constexpr Vector2 Center() const { return (min + max) * 0.5f; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr UiRect Intersect(const UiRect& o) const {
        UiRect r{{min.x > o.min.x ? min.x : o.min.x, min.y > o.min.y ? min.y : o.min.y},
                 {max.x < o.max.x ? max.x : o.max.x, max.y < o.max.y ? max.y : o.max.y}};
        if (r.max.x < r.min.x) r.max.x = r.min.x;
        if (r.max.y < r.min.y) r.max.y = r.min.y;
        return r;
    }
    constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace vb
