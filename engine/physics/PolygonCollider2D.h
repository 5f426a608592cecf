#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace vb {

// A 2D collider outlined by 3 to 8 local points; a concave outline counts as its convex hull.
// An outline with fewer or more points, or no area, is reported once and skipped. Owned by its
// GameObject.
class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points) { _points = std::move(points); }

protected:
    bool BuildShape(const ShapePlacement& placement, WorldShape& shape) const override;

private:
    std::vector<Vector2> _points;
};

}  // namespace vb
