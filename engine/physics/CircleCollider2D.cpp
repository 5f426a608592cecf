/*
 * Turns a local radius into a world circle around the placed local origin.
 */
#include "engine/physics/CircleCollider2D.h"

namespace vb {

bool CircleCollider2D::BuildShape(const ShapePlacement& placement, WorldShape& shape) const {
    // Only negative values are refused here; a zero radius passes.
    if (_radius < 0) {
        WarnOnce("radius: negative");
        return false;
    }
    shape = WorldShape::Circle(placement.Point({0, 0}), placement.Radius(_radius));
    return true;
}

}  // namespace vb
