/*
 * Checks the arithmetic that places a 1080 x 1920 design on a surface of another shape. Compute
 * picks one scale and centres the view with bars, ShapedLike stretches the design to the screen's
 * shape so that no bars remain, and two mappings carry points between window and reference pixels.
 */
#include "engine/platform/ViewFit.h"

#include <gtest/gtest.h>

namespace vb {

TEST(ViewFitTest, ReferenceViewFitsCentredWithBars) {
    struct Case {
        const char* name;
        Vector2 surface;
        float scale;
        Vector2 offset;
    };
    // The smaller of the two side ratios is the scale, and half of what is left over is the
    // offset. For the tall phone that is (2400 - 1920) / 2 = 240. A surface of no size gets scale
    // 1, since a scale of 0 could not be undone when mapping points back.
    const Case cases[] = {
        {"default window", {540, 960}, 0.5f, {0, 0}},
        {"reference size", {1080, 1920}, 1, {0, 0}},
        {"square: bars left and right", {1080, 1080}, 0.5625f, {236.25f, 0}},
        {"tall phone: bars top and bottom", {1080, 2400}, 1, {0, 240}},
        {"wide desktop", {2000, 1920}, 1, {460, 0}},
        {"minimised", {0, 0}, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewFit fit = ViewFit::Compute({1080, 1920}, c.surface);
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_FLOAT_EQ(fit.offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(fit.offset.y, c.offset.y);
    }
}

TEST(ViewFitTest, TheDesignGrowsAlongOneSideToTheScreensShapeAndThenFillsIt) {
    struct Case {
        const char* name;
        Vector2 screen;
        Vector2 reference;
    };
    // One side keeps its design length and the other grows. The tablet's 1536 / 2048 is 0.75, and
    // 1920 x 0.75 = 1440. The desktop gives 1920 x 1920 / 1080 = 3413.3, rounded to whole pixels.
    const Case cases[] = {
        {"default window", {540, 960}, {1080, 1920}},
        {"tall phone", {1080, 2340}, {1080, 2340}},
        {"tablet", {1536, 2048}, {1440, 1920}},
        {"landscape desktop", {1920, 1080}, {3413, 1920}},
        {"minimised", {0, 0}, {1080, 1920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector2 reference = ViewFit::ShapedLike({1080, 1920}, c.screen);
        EXPECT_EQ(reference, c.reference);
        // A minimised window has no shape to follow; the design stays as it was and there is no
        // fit to check.
        if (c.screen.x <= 0) continue;
        ViewFit fit = ViewFit::Compute(reference, c.screen);  // no bars left
        // Rounding the reference size can leave a sliver of a bar, hence the tolerance of half a
        // pixel.
        EXPECT_NEAR(fit.offset.x, 0, 0.5f);
        EXPECT_NEAR(fit.offset.y, 0, 0.5f);
    }
}

TEST(ViewFitTest, WindowPointsMapToReferencePixelsAndBack) {
    ViewFit fit = ViewFit::Compute({1080, 1920}, {1080, 1080});
    // The bar is taken off before scaling: (540 - 236.25) / 0.5625 = 540 across, and 540 / 0.5625
    // = 960 down.
    EXPECT_EQ(fit.ToReference({540, 540}), Vector2(540, 960));  // centre to centre
    EXPECT_EQ(fit.ToReference({236.25f, 0}), Vector2(0, 0));    // view's top left
    // Points on a bar are not clamped to the view, so a caller can tell them by the negative
    // coordinate.
    EXPECT_LT(fit.ToReference({100, 10}).x, 0);                 // on the left bar
    Vector2 p(123, 1777);
    Vector2 round = fit.ToReference(fit.ToSurface(p));
    EXPECT_NEAR(round.x, p.x, 1e-3);
    EXPECT_NEAR(round.y, p.y, 1e-3);
}

}  // namespace vb
