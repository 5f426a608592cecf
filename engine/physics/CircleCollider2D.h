#pragma once

#include "engine/physics/Collider2D.h"

namespace vb {

// A round 2D collider of a radius in local units. Owned by its GameObject.
class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

protected:
    bool BuildShape(const ShapePlacement& placement, WorldShape& shape) const override;

private:
    float _radius = 0.5f;
};

}  // namespace vb
