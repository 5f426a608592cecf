/*
 * Builds rotations and combined placements, undoes a transform, and maps a sprite's rectangle
 * through one into target corners.
 */
#include "engine/render/Affine2D.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace vb {

Affine2D Affine2D::Rotation(float degrees) {
    float r = degrees * Mathf::DEG_TO_RAD;
    float cs = std::cos(r);
    float sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2D Affine2D::TRS(Vector2 translation, float degrees, Vector2 scale) {
    // The rightmost factor acts first: scale, then rotate, then move.
    return Translation(translation) * Rotation(degrees) * Scaling(scale);
}

Affine2D Affine2D::Inverse() const {
    float det = Determinant();
    if (det == 0) return Identity();
    float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The inverse must send (tx, ty) back to the origin: scale 2 with tx 10 gives r.a 0.5 and r.tx
    // -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Quad Affine2D::MapQuad(Vector2 size, Vector2 pivot) const {
    float left = -pivot.x * size.x;
    float right = (1 - pivot.x) * size.x;
    float bottom = -pivot.y * size.y;
    float top = (1 - pivot.y) * size.y;
    return {Apply({left, top}), Apply({right, top}), Apply({right, bottom}), Apply({left, bottom})};
}

}  // namespace vb
