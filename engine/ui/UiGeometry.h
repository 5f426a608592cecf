#pragma once

#include <algorithm>

#include "engine/render/Affine2D.h"
#include "engine/ui/UiRect.h"

namespace vb {

// Corners and bounds of interface rectangles under a transform.
struct UiGeometry {
    // The rectangle's corners (y-up frame) mapped through m, in Quad order: top-left,
    // top-right, bottom-right, bottom-left.
    static Quad Corners(const Affine2D& m, const UiRect& r) {
        return {m.Apply({r.min.x, r.max.y}), m.Apply({r.max.x, r.max.y}),
                m.Apply({r.max.x, r.min.y}), m.Apply({r.min.x, r.min.y})};
    }
    static UiRect Bounds(const Quad& q) {
        UiRect box{q[0], q[0]};
        for (const Vector2& p : q) {
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
        }
        return box;
    }
    // Whether m can be undone: a panel scaled to zero covers nothing.
    static bool Invertible(const Affine2D& m) {
        float det = m.Determinant();
        return det > 1e-8f || det < -1e-8f;
    }
};

}  // namespace vb
