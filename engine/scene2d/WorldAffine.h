#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Affine2D.h"

namespace vb {

// The x/y part of a transform's full local-to-world matrix (rotation, scale and skew from the
// parent chain included): how 2D renderers place their quads in the world.
inline Affine2D WorldAffine(const Transform& transform) {
    glm::mat4 m = transform.LocalToWorldMatrix();
    return Affine2D{m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
}

}  // namespace vb
