#pragma once

#include <array>
#include <span>

#include "engine/math/Vector2.h"

namespace vb {

// The area a 2D collider covers in world space this frame: a circle or a convex polygon with
// its bounding box. Built by the colliders, compared by the trigger system; a plain value.
struct WorldShape {
    // The most corners a polygon may have (the collision library's limit).
    static constexpr int MAX_POINTS = 8;

    enum class Kind { CIRCLE, POLYGON };
    // Why a polygon could not be built.
    enum class Problem { NONE, TOO_FEW_POINTS, TOO_MANY_POINTS, NO_AREA };

    Kind kind = Kind::CIRCLE;
    Vector2 center;
    float radius = 0;
    std::array<Vector2, MAX_POINTS> points{};
    int count = 0;
    Vector2 min;
    Vector2 max;

    static WorldShape Circle(Vector2 center, float radius);
    // The convex hull of the given world points; a concave outline counts as its hull.
    static Problem Polygon(std::span<const Vector2> worldPoints, WorldShape& out);

    // Touching counts as overlapping.
    bool Overlaps(const WorldShape& other) const;
    bool BoundsOverlap(const WorldShape& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y;
    }
};

}  // namespace vb
