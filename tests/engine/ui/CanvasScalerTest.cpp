/*
 * Checks how a canvas turns a screen size into a scale factor and a layout size. Each test sets
 * the static screen size, calls UpdateLayout and then reads the canvas, since the results follow
 * only from that layout pass. The expected size is the screen divided by the scale, and a button
 * anchored to a corner shows that children keep their distance from the edge.
 */
#include "engine/ui/CanvasScaler.h"

#include "tests/engine/ui/UiTestSupport.h"

namespace vb::test {

using CanvasScalerTest = UiTest;

TEST_F(CanvasScalerTest, ReferenceLayoutFitsPhoneAndTabletScreens) {
    struct Case {
        const char* name;
        Vector2 screen;
        float match;
        float scale;
        Vector2 canvasSize;
    };
    // Match 0 scales by width, 1 by height. For 1440 x 1920 the ratios to the reference are 1.3333
    // and 1, and halfway in log space is their geometric mean, sqrt(1.3333) = 1.1547. The width is
    // then 1440 / 1.1547 = 1247.077.
    const Case cases[] = {
        {"9:16 at reference", {1080, 1920}, 0, 1, {1080, 1920}},
        {"9:16 half size", {540, 960}, 0, 0.5f, {1080, 1920}},
        {"9:19.5, width kept", {1080, 2340}, 0, 1, {1080, 2340}},
        {"9:19.5 small, width kept", {720, 1560}, 0, 2.0f / 3, {1080, 2340}},
        {"3:4, height kept", {1440, 1920}, 1, 1, {1440, 1920}},
        {"3:4 tablet, height kept", {1536, 2048}, 1, 2048.0f / 1920, {1440, 1920}},
        {"3:4, halfway in log space", {1440, 1920}, 0.5f, 1.1547005f, {1247.077f, 1662.77f}},
    };
    Canvas& canvas = MakeCanvas();
    CanvasScaler& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    // A 200-unit button in the top-right corner must stay on screen, 20 units in.
    RectTransform& corner = MakeElement("corner", canvas.GetGameObject(), {}, {200, 200});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({-20, -20});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The match value is set before the layout pass because both the scale and the canvas size
        // depend on it.
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.scale, 1e-4f);
        Canvas::SetScreenSize(c.screen);
        canvas.UpdateLayout();
        EXPECT_NEAR(canvas.Size().x, c.canvasSize.x, 0.05f);
        EXPECT_NEAR(canvas.Size().y, c.canvasSize.y, 0.05f);
        auto bounds = corner.ScreenBounds();
        ASSERT_TRUE(bounds.has_value());
        EXPECT_NEAR(bounds->max.x, c.screen.x - 20 * c.scale, 0.05f);
        // Screen y goes down, so the gap at the top shows in min.y. At half size the button's top
        // is at 10, its right edge at 530 and its width 100 pixels.
        EXPECT_NEAR(bounds->min.y, 20 * c.scale, 0.05f);
        EXPECT_NEAR(bounds->Width(), 200 * c.scale, 0.05f);
    }
}

TEST_F(CanvasScalerTest, ConstantPixelSizeIgnoresTheScreen) {
    Canvas& canvas = MakeCanvas();
    CanvasScaler& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler.SetMode(ScaleMode::CONSTANT_PIXEL_SIZE);
    scaler.SetConstantScaleFactor(2);
    Canvas::SetScreenSize({1080, 2340});
    canvas.UpdateLayout();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2);
    // The size is the screen divided by the fixed factor: 1080 / 2 and 2340 / 2.
    EXPECT_FLOAT_EQ(canvas.Size().x, 540);
    EXPECT_FLOAT_EQ(canvas.Size().y, 1170);
}

// A camera canvas is laid out for its camera's target once drawn; before that (a screen laid
// out by a step as it opens) it takes the screen, not the design size.
TEST_F(CanvasScalerTest, ACameraCanvasNotYetDrawnIsLaidOutForTheScreen) {
    Canvas& canvas = MakeCanvas();
    canvas.SetMode(CanvasMode::CAMERA);
    canvas.GetGameObject().AddComponent<CanvasScaler>();
    Canvas::SetScreenSize({1440, 1920});
    canvas.UpdateLayout();
    // The default match keeps the width: 1440 / 1080 = 1.3333, and 1920 / 1.3333 = 1440 high.
    // Falling back to the design size would give a height of 1920.
    EXPECT_NEAR(canvas.ScaleFactor(), 1440.0f / 1080, 1e-4f);
    EXPECT_NEAR(canvas.Size().x, 1080, 0.05f);
    EXPECT_NEAR(canvas.Size().y, 1440, 0.05f);
}

}  // namespace vb::test
