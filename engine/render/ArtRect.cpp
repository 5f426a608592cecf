/*
 * Works out which fraction of a placed sprite can reach the target. Seen maps the target's corners
 * back into the sprite, and Corners maps fractions forward to the target. Both use the same pivot
 * and flipped y axis, so they must change together.
 */
#include "engine/render/ArtRect.h"

#include <array>

namespace vb {

ArtRect ArtRect::Seen(const Affine2D& place, Vector2 size, Vector2 pivot, Vector2 targetSize,
                      float margin) {
    // The negated tests reject NaN sizes too.
    if (!(size.x > 0) || !(size.y > 0) || place.Determinant() == 0) return {0, 0, 0, 0};
    Affine2D back = place.Inverse();
    const std::array<Vector2, 4> target = {Vector2(-margin, -margin),
                                           Vector2(targetSize.x + margin, -margin),
                                           Vector2(targetSize.x + margin, targetSize.y + margin),
                                           Vector2(-margin, targetSize.y + margin)};
    // Starts inverted so a sprite wholly off one side stays empty: u values all above 1 leave left
    // and right both at 1 after clamping.
    ArtRect seen{1, 1, 0, 0};
    for (const Vector2& corner : target) {
        Vector2 local = back.Apply(corner);
        // Local units are y-up from the pivot; fractions are y-down from the top left.
        float u = local.x / size.x + pivot.x;
        float v = 1 - (local.y / size.y + pivot.y);
        // Under rotation this is a bounding box, so it may include parts off the target.
        seen.left = std::min(seen.left, u);
        seen.right = std::max(seen.right, u);
        seen.top = std::min(seen.top, v);
        seen.bottom = std::max(seen.bottom, v);
    }
    seen = {std::max(seen.left, 0.0f), std::max(seen.top, 0.0f), std::min(seen.right, 1.0f),
            std::min(seen.bottom, 1.0f)};
    return seen.IsEmpty() ? ArtRect{0, 0, 0, 0} : seen;
}

Quad ArtRect::Corners(const Affine2D& place, Vector2 size, Vector2 pivot, const ArtRect& part) {
    auto at = [&](float u, float v) {
        return place.Apply({(u - pivot.x) * size.x, (1 - v - pivot.y) * size.y});
    };
    return {at(part.left, part.top), at(part.right, part.top), at(part.right, part.bottom),
            at(part.left, part.bottom)};
}

}  // namespace vb
