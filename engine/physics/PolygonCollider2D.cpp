/*
 * Places the local points in the world, offset included, and lets WorldShape::Polygon judge them.
 * A refusal becomes a one-time warning and a false return.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <string>

namespace vb {

bool PolygonCollider2D::BuildShape(const ShapePlacement& placement, WorldShape& shape) const {
    std::vector<Vector2> world;
    world.reserve(_points.size());
    for (Vector2 p : _points) world.push_back(placement.Point(p));
    // The checks see world points, so a sound outline scaled to zero on one axis ends as NO_AREA.
    // Three points of which two coincide also give NO_AREA, since the count is checked before
    // welding.
    switch (WorldShape::Polygon(world, shape)) {
        case WorldShape::Problem::NONE:
            return true;
        case WorldShape::Problem::TOO_FEW_POINTS:
            WarnOnce("points: " + std::to_string(_points.size()) + " points, at least 3 needed");
            return false;
        case WorldShape::Problem::TOO_MANY_POINTS:
            WarnOnce("points: " + std::to_string(_points.size()) + " points, at most " +
                     std::to_string(WorldShape::MAX_POINTS) + " allowed");
            return false;
        case WorldShape::Problem::NO_AREA:
            WarnOnce("points: the outline encloses no area");
            return false;
    }
    return false;
}

}  // namespace vb
