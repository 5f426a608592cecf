#pragma once

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace vb {

// Where a collider's local shape lands in the world this frame: its object's local-to-world
// matrix and lossy scale, and the collider's offset. Built by Collider2D for its shape.
struct ShapePlacement {
    glm::mat4 toWorld{1.0f};
    Vector3 lossyScale = Vector3::One();
    Vector2 offset;

    // A point of the shape (before the offset) in world space.
    Vector2 Point(Vector2 local) const {
        glm::vec4 world = toWorld * glm::vec4(local.x + offset.x, local.y + offset.y, 0.0f, 1.0f);
        return {world.x, world.y};
    }
    // A circle stays round: its radius grows with the larger of the two scales.
    float Radius(float local) const {
        return local * std::max(std::fabs(lossyScale.x), std::fabs(lossyScale.y));
    }
};

}  // namespace vb
