/*
 * Turns a local size into a four-cornered world polygon, refusing sizes the polygon builder
 * rejects.
 */
#include "engine/physics/BoxCollider2D.h"

#include <array>

namespace vb {

bool BoxCollider2D::BuildShape(const ShapePlacement& placement, WorldShape& shape) const {
    Vector2 h = _size * 0.5f;
    // Each corner is placed separately, in order around the box; a 2 by 1 size starts at (-1,
    // -0.5).
    std::array<Vector2, 4> corners = {placement.Point({-h.x, -h.y}), placement.Point({h.x, -h.y}),
                                      placement.Point({h.x, h.y}), placement.Point({-h.x, h.y})};
    if (WorldShape::Polygon(corners, shape) != WorldShape::Problem::NONE) {
        WarnOnce("size: the box has no area");
        return false;
    }
    return true;
}

}  // namespace vb
