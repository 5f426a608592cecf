#pragma once

#include "engine/math/Vector2.h"

namespace vb {

// How the fixed reference view sits in a window or drawable: one uniform scale and the
// letterbox offset that centres it. A value type; the context and the render device compute it.
struct ViewFit {
    float scale = 1;        // window (or output) pixels per reference pixel
    Vector2 offset;         // top-left corner of the reference view, in window pixels
    Vector2 referenceSize;  // the view being fitted, in reference pixels
    Vector2 surfaceSize;    // the window (or output) it is fitted into

    // The largest scale at which the whole reference view fits, centred; the rest is bars.
    static ViewFit Compute(Vector2 referenceSize, Vector2 surfaceSize);

    // The design view grown along one side to the surface's shape, in whole pixels, so a
    // taller or a wider screen shows more around the design instead of bars. A surface with no
    // area keeps the design.
    static Vector2 ShapedLike(Vector2 designSize, Vector2 surfaceSize);

    // A point in window pixels to reference pixels (origin top left); points on the bars fall
    // outside 0..referenceSize and are kept that way, so a drag can leave the view.
    Vector2 ToReference(Vector2 windowPoint) const;
    Vector2 ToSurface(Vector2 referencePoint) const;
};

}  // namespace vb
