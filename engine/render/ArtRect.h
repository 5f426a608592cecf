#pragma once

#include <algorithm>

#include "engine/math/Vector2.h"
#include "engine/render/Affine2D.h"

namespace vb {

// A part of a drawing in fractions of its size, origin top left, (1,1) bottom right: which
// part of a sprite is on screen, and which part a tile of its picture covers. A value type.
struct ArtRect {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;

    static constexpr ArtRect Whole() { return {}; }
    bool IsEmpty() const { return !(right > left) || !(bottom > top); }
    bool Meets(const ArtRect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    ArtRect Union(const ArtRect& other) const {
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    constexpr bool operator==(const ArtRect&) const = default;

    // The part of a sprite of `size` and `pivot`, placed by `place` (local units to target
    // pixels), that lands on a target of `targetSize` pixels grown by `margin` pixels on
    // every side; empty when none of it does.
    static ArtRect Seen(const Affine2D& place, Vector2 size, Vector2 pivot, Vector2 targetSize,
                        float margin);
    // The corners of `part` of such a sprite on the target (in Quad's order). Every part is
    // mapped by the same sums, so parts sharing an edge share its corners to the last bit.
    static Quad Corners(const Affine2D& place, Vector2 size, Vector2 pivot, const ArtRect& part);
};

}  // namespace vb
