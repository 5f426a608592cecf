/*
 * Checks that anchors, pivot, offsets, anchored position and the Transform all describe one
 * rectangle, so a change made through one of them can be read back through the others. Positions
 * and anchors have y going up, while ScreenBounds counts pixels down from the top left, which is
 * why expected y values are flipped. The tests lay out a canvas to give the parent its size, place
 * an element, then read its screen bounds or its Transform.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace vb::test {

using RectTransformTest = UiTest;

namespace {
// x and y are the top-left corner on the screen, since min is the smallest y and y runs down. The
// tolerance of 0.01 pixel absorbs float rounding.
void ExpectRect(const UiRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.min.x, x, 0.01f);
    EXPECT_NEAR(r.min.y, y, 0.01f);
    EXPECT_NEAR(r.Width(), w, 0.01f);
    EXPECT_NEAR(r.Height(), h, 0.01f);
}
}  // namespace

TEST_F(RectTransformTest, AnchorsAndOffsetsPlaceTheRectOnTwoScreenSizes) {
    // Inside this test the name means an expected rectangle and hides the inherited Screen
    // function that converts points.
    struct Screen {
        float x, y, w, h;
    };
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        bool offsets;   // position and size given as offset min and max instead
        Screen tall;    // on 1080 x 1920
        Screen taller;  // on 1080 x 2340
    };
    // In "top strip" the anchors span the width, so a size of -100 gives 1080 - 100 = 980 with 50
    // free at either side, while the height is a plain 200. In "stretched with offsets" the top
    // edge is 40 below the screen's top and the bottom edge 20 above its bottom, so the height is
    // 1920 - 60 = 1860, or 2280 on the taller screen.
    const Case cases[] = {
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         false,
         {440, 910, 200, 100},
         {440, 1120, 200, 100}},
        {"top-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {20, -30},
         {100, 50},
         false,
         {20, 30, 100, 50},
         {20, 30, 100, 50}},
        {"bottom-right corner",
         {1, 0},
         {1, 0},
         {1, 0},
         {-10, 10},
         {100, 50},
         false,
         {970, 1860, 100, 50},
         {970, 2280, 100, 50}},
        {"pivot at lower left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 100},
         false,
         {540, 860, 100, 100},
         {540, 1070, 100, 100}},
        {"top strip",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -100},
         {-100, 200},
         false,
         {50, 100, 980, 200},
         {50, 100, 980, 200}},
        {"stretched with offsets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {10, 20},
         {-30, -40},
         true,
         {10, 40, 1040, 1860},
         {10, 40, 1040, 2280}},
        {"bottom half, offsets",
         {0, 0},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, -10},
         true,
         {0, 970, 1080, 950},
         {0, 1180, 1080, 1160}},
    };
    Canvas& canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = MakeElement(c.name, canvas.GetGameObject(), {}, {100, 100});
        // Anchors and pivot come first because position, size and offsets are measured against
        // them. Setting both values of a pair afterwards leaves nothing of the initial placement.
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        if (c.offsets) {
            rect.SetOffsetMin(c.position);
            rect.SetOffsetMax(c.size);
            // Read after both setters have run, so this also shows that setting the maximum left
            // the minimum alone.
            EXPECT_NEAR(rect.OffsetMin().x, c.position.x, 1e-3f);
            EXPECT_NEAR(rect.OffsetMax().y, c.size.y, 1e-3f);
        } else {
            rect.SetAnchoredPosition(c.position);
            rect.SetSizeDelta(c.size);
        }
        const std::pair<Vector2, Screen> screens[] = {{{1080, 1920}, c.tall},
                                                      {{1080, 2340}, c.taller}};
        // The element is not touched between the two sizes; the layout pass alone has to move and
        // stretch it.
        for (const auto& [size, want] : screens) {
            Canvas::SetScreenSize(size);
            canvas.UpdateLayout();
            auto bounds = rect.ScreenBounds();
            ASSERT_TRUE(bounds.has_value());
            ExpectRect(*bounds, want.x, want.y, want.w, want.h);
        }
        // The screen size belongs to the Canvas class, not to this canvas, so it would carry over.
        // The Screen helper also assumes 1080 x 1920.
        Canvas::SetScreenSize({1080, 1920});
        GameObject::DestroyImmediate(rect.GetGameObject());
    }
}

TEST_F(RectTransformTest, OffsetsAndPositionDescribeTheSameRect) {
    Canvas& canvas = MakeCanvas();
    canvas.UpdateLayout();
    RectTransform& rect = MakeElement("panel", canvas.GetGameObject(), {}, {100, 100});
    rect.SetAnchors({0.25f, 0.25f}, {0.75f, 0.5f});
    // With an off-centre pivot that differs per axis, mixing up the axes or assuming a centred
    // pivot would change the results.
    rect.SetPivot({0.2f, 0.7f});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, 40});
    // The parent is 1080 x 1920: anchors span 540 x 480, offsets add -40 and +20.
    EXPECT_NEAR(rect.Size().x, 500, 1e-3f);
    EXPECT_NEAR(rect.Size().y, 500, 1e-3f);
    // The size delta is the offset maximum minus the minimum: -30 - 10 = -40 and 40 - 20 = 20. It
    // is the size beyond what the anchors span, so it can be negative.
    EXPECT_NEAR(rect.SizeDelta().x, -40, 1e-3f);
    EXPECT_NEAR(rect.SizeDelta().y, 20, 1e-3f);
    // Moving by the anchored position moves both offsets alike.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2(5, -5));
    EXPECT_NEAR(rect.OffsetMin().x, 15, 1e-3f);
    EXPECT_NEAR(rect.OffsetMax().y, 35, 1e-3f);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    canvas.UpdateLayout();
    RectTransform& rect = MakeElement("cell", canvas.GetGameObject(), {}, {100, 100});
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetAnchoredPosition({50, -50});
    Transform& t = rect.GetTransform();
    // The pivot of a top-left anchored element sits at (-540 + 50, 960 - 50) from the centre.
    EXPECT_NEAR(t.LocalPosition().x, -490, 1e-3f);
    EXPECT_NEAR(t.LocalPosition().y, 910, 1e-3f);
    // A tween of the Transform (a slide in) shows up as anchored movement...
    Tweens::MoveLocalY(t, t.LocalPosition().y - 200, 0.5f);
    // Runs longer than the 0.5 second tween so that it has finished. It ends at 910 - 200 = 710,
    // which is 250 below the anchor at 960.
    Seconds(0.6f);
    EXPECT_NEAR(rect.AnchoredPosition().y, -250, 1e-3f);
    // ...and local position zero is the parent's pivot, whatever the anchors.
    t.SetLocalPosition({0, 0, 0});
    // The anchor is the parent's top-left corner at (-540, 960), so the centre lies 540 to the
    // right of it and 960 below.
    EXPECT_NEAR(rect.AnchoredPosition().x, 540, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, -960, 1e-3f);
    // A layout pass must keep a position that was set through the Transform, not restore the
    // earlier anchored one.
    canvas.UpdateLayout();
    EXPECT_NEAR(t.LocalPosition().x, 0, 1e-3f);
}

TEST_F(RectTransformTest, ScaleAndRotationOfTheTransformReachTheScreen) {
    Canvas& canvas = MakeCanvas();
    canvas.UpdateLayout();
    RectTransform& parent = MakeElement("parent", canvas.GetGameObject(), {100, 0}, {400, 400});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    RectTransform& child = MakeElement("child", parent.GetGameObject(), {50, 0}, {100, 50});
    auto bounds = child.ScreenBounds();
    ASSERT_TRUE(bounds.has_value());
    // Centre at 100 + 2 * 50 right of the screen centre, twice the size.
    ExpectRect(*bounds, 540 + 200 - 100, 960 - 50, 200, 100);
    // The quarter turn keeps the centre at (740, 960) and swaps the sides, 200 x 100 becoming 100
    // x 200. The bounds are the upright box around the turned element, read with no layout pass in
    // between.
    child.GetTransform().SetLocalEulerAngles({0, 0, 90});
    bounds = child.ScreenBounds();
    ASSERT_TRUE(bounds.has_value());
    ExpectRect(*bounds, 540 + 200 - 50, 960 - 100, 100, 200);
}

}  // namespace vb::test
