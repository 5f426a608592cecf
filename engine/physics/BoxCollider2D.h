#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace vb {

// A rectangular 2D collider of a size in local units, centred on the offset; it turns and
// stretches with its object. Owned by its GameObject.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

protected:
    bool BuildShape(const ShapePlacement& placement, WorldShape& shape) const override;

private:
    Vector2 _size{1, 1};
};

}  // namespace vb
