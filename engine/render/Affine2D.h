#pragma once

#include <array>

#include "engine/math/Vector2.h"

namespace vb {

// The four corners of a textured quad in target pixels, in the order top-left, top-right,
// bottom-right, bottom-left of the image.
using Quad = std::array<Vector2, 4>;

// A 2D affine transform as a 2x3 matrix, x' = a*x + c*y + tx, y' = b*x + d*y + ty: what a
// sprite's world matrix times a camera's view matrix becomes before drawing. A value type.
struct Affine2D {
    float a = 1, b = 0;    // first column: where the x axis goes
    float c = 0, d = 1;    // second column: where the y axis goes
    float tx = 0, ty = 0;  // translation

    static constexpr Affine2D Identity() { return {}; }
    static constexpr Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2D Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise in a y-up frame; applied straight to y-down target pixels it turns
    // clockwise on screen.
    static Affine2D Rotation(float degrees);
    // Translation * rotation * scale, the usual order of a transform's parts.
    static Affine2D TRS(Vector2 translation, float degrees, Vector2 scale);

    // This transform after `inner`: (*this * inner)(p) == (*this)(inner(p)).
    constexpr Affine2D operator*(const Affine2D& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr Vector2 Apply(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse; a transform that collapses the plane (determinant 0) gives the identity.
    Affine2D Inverse() const;

    // A quad of `size` in a y-up local frame whose `pivot` (0,0 bottom left, 1,1 top right)
    // sits at the local origin, mapped through this transform.
    Quad MapQuad(Vector2 size, Vector2 pivot) const;
};

}  // namespace vb
