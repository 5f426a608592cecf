/*
 * Checks 2D transforms by the points they produce, not by their matrix entries. The cases cover
 * quads placed around a pivot, the order in which scale, rotation and translation apply, and
 * inverses, including that of a transform that cannot be undone.
 */
#include "engine/render/Affine2D.h"

#include <gtest/gtest.h>

namespace vb {

namespace {
// The tolerance absorbs float rounding, since the sine and cosine of 90 degrees do not come out
// exact.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}
}  // namespace

TEST(Affine2DTest, MapQuadPlacesThePivotAtTheOrigin) {
    struct Case {
        const char* name;
        Vector2 pivot;
        Quad expected;  // top-left, top-right, bottom-right, bottom-left; y up
    };
    // The quad is 4 wide and 2 high. Its left edge lies at -4 x pivot.x and its bottom at -2 x
    // pivot.y, so the centre pivot gives corners at 2 and 1 either side of the origin.
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {Vector2(-2, 1), Vector2(2, 1), Vector2(2, -1), Vector2(-2, -1)}},
        {"bottom left", {0, 0}, {Vector2(0, 2), Vector2(4, 2), Vector2(4, 0), Vector2(0, 0)}},
        {"top right", {1, 1}, {Vector2(-4, 0), Vector2(0, 0), Vector2(0, -2), Vector2(-4, -2)}},
    };
    for (const Case& c : cases) {
        Quad q = Affine2D::Identity().MapQuad({4, 2}, c.pivot);
        for (int i = 0; i < 4; ++i) ExpectNear(q[i], c.expected[i], c.name);
    }
}

TEST(Affine2DTest, TrsScalesThenRotatesThenTranslates) {
    Affine2D m = Affine2D::TRS({10, 20}, 90, {2, 3});
    // (1, 0) scales to (2, 0), turns to (0, 2) and moves to (10, 22). Another order would give
    // another point, as the two scales differ.
    ExpectNear(m.Apply({1, 0}), {10, 22}, "x axis: scaled by 2, turned to +y");
    ExpectNear(m.Apply({0, 1}), {7, 20}, "y axis: scaled by 3, turned to -x");
    // In a product the rightmost factor applies first, so this reads scale, rotate, translate from
    // right to left.
    Affine2D composed =
        Affine2D::Translation({10, 20}) * Affine2D::Rotation(90) * Affine2D::Scaling({2, 3});
    ExpectNear(composed.Apply({5, -7}), m.Apply({5, -7}), "same as composing the parts");
}

TEST(Affine2DTest, InverseUndoesTheTransform) {
    // A negative y scale also mirrors, so the inverse must cope with a negative determinant.
    Affine2D m = Affine2D::TRS({-3, 8}, 33, {1.5f, -0.5f});
    Affine2D back = m.Inverse() * m;
    ExpectNear(back.Apply({4, 9}), {4, 9}, "inverse times m");
    ExpectNear((m * m.Inverse()).Apply({-2, 1}), {-2, 1}, "m times inverse");
    Affine2D flat = Affine2D::Scaling({0, 1});
    ExpectNear(flat.Inverse().Apply({3, 4}), {3, 4}, "a collapsed transform inverts to identity");
}

}  // namespace vb
