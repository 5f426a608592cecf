/*
 * Fits a reference view into a surface with one uniform scale and a centring offset, then uses
 * that pair to convert points in either direction.
 */
#include "engine/platform/ViewFit.h"

#include <algorithm>
#include <cmath>

namespace vb {

ViewFit ViewFit::Compute(Vector2 referenceSize, Vector2 surfaceSize) {
    ViewFit fit;
    fit.referenceSize = referenceSize;
    fit.surfaceSize = surfaceSize;
    if (referenceSize.x <= 0 || referenceSize.y <= 0 || surfaceSize.x <= 0 || surfaceSize.y <= 0) {
        return fit;  // a minimised window: keep scale 1 so mapping stays finite
    }
    fit.scale = std::min(surfaceSize.x / referenceSize.x, surfaceSize.y / referenceSize.y);
    // The leftover is split evenly: 1000x500 in 1000x1000 gives scale 1 and offset (0, 250).
    fit.offset = (surfaceSize - referenceSize * fit.scale) * 0.5f;
    return fit;
}

Vector2 ViewFit::ShapedLike(Vector2 designSize, Vector2 surfaceSize) {
    if (designSize.x <= 0 || designSize.y <= 0 || surfaceSize.x <= 0 || surfaceSize.y <= 0) {
        return designSize;
    }
    const float surfaceAspect = surfaceSize.x / surfaceSize.y;
    // A wider surface keeps the design height and grows the width; otherwise the height grows, so
    // 1000x500 on 1000x1000 becomes 1000x1000.
    if (surfaceAspect > designSize.x / designSize.y)
        return {std::round(designSize.y * surfaceAspect), designSize.y};
    return {designSize.x, std::round(designSize.x / surfaceAspect)};
}

Vector2 ViewFit::ToReference(Vector2 windowPoint) const {
    return (windowPoint - offset) / scale;
}

Vector2 ViewFit::ToSurface(Vector2 referencePoint) const {
    return referencePoint * scale + offset;
}

}  // namespace vb
