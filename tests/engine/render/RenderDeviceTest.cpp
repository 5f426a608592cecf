/*
 * Draws small scenes through the fixture's RenderDevice and checks single pixels, read back from a
 * render texture or from the screen. A test here sets a target and clears it before it draws,
 * because the colours it expects depend on what already lies underneath. The target, the viewport
 * and the dry switch are state held by the device, so a call affects those that follow it until it
 * is changed. Coordinates run from the top left: target pixels for a texture, 1080 x 1920
 * reference units for the screen.
 */
#include "engine/render/RenderDevice.h"

#include "engine/render/Affine2D.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace vb {

using RenderDeviceTest = RenderTest;

TEST_F(RenderDeviceTest, QuadFillsItsCornersAndNothingElse) {
    RenderTexture target(Renderer(), 64, 64);
    auto red = SolidTexture(8, 8, Color(1, 0, 0, 1));
    Device().SetTarget(&target);
    Device().Clear(Color::Clear());
    // The quad spans x 16 to 48 and y 8 to 24, so (17, 9) and (46, 22) each sit one pixel in from
    // the outermost covered ones. A quad that was shifted, flipped or a few pixels short would
    // miss one of them.
    Device().DrawQuad(*red, Rect(16, 8, 32, 16), Color::White(), BlendMode::NORMAL);
    auto image = target.ReadPixels();
    ASSERT_TRUE(image);
    Dump(*image, "quad");
    EXPECT_TRUE(PixelNear(*image, 32, 16, Color(1, 0, 0, 1)));
    EXPECT_TRUE(PixelNear(*image, 17, 9, Color(1, 0, 0, 1)));   // inside, near the top left
    EXPECT_TRUE(PixelNear(*image, 46, 22, Color(1, 0, 0, 1)));  // inside, near the bottom right
    EXPECT_TRUE(PixelNear(*image, 32, 4, Color::Clear()));      // above: rows are top-down
    EXPECT_TRUE(PixelNear(*image, 32, 40, Color::Clear()));     // below
    EXPECT_TRUE(PixelNear(*image, 8, 16, Color::Clear()));      // left
    EXPECT_TRUE(PixelNear(*image, 56, 16, Color::Clear()));     // right
}

// Each row draws a solid texture over a solid background, so one pixel in the middle stands for
// the whole blend. For "tint alpha blends", red at alpha 0.5 gives 0.5 red and the blue background
// keeps 1 - 0.5, which makes (0.5, 0, 0.5). Onto a clear target the same draw leaves (0.5, 0, 0,
// 0.5): the stored colour is already multiplied by alpha.
TEST_F(RenderDeviceTest, TintAndAlphaCombineWithTheTarget) {
    struct Case {
        const char* name;
        Color texture;
        Color tint;
        BlendMode mode;
        Color background;
        Color expected;
    };
    // Tints are given with straight colour in PREMULTIPLIED mode too: the tint's red of 1 arrives
    // as 0.5 because its alpha is 0.5. NONE replaces the background, alpha included, while
    // ADDITIVE adds 0.5 red and leaves the blue and the alpha at 1.
    const Case cases[] = {
        {"tint multiplies", Color(1, 1, 1, 1), Color(0.2f, 0.6f, 1, 1), BlendMode::NORMAL,
         Color::Black(), Color(0.2f, 0.6f, 1, 1)},
        {"tint alpha blends", Color(1, 0, 0, 1), Color(1, 1, 1, 0.5f), BlendMode::NORMAL,
         Color(0, 0, 1, 1), Color(0.5f, 0, 0.5f, 1)},
        {"texture alpha blends", Color(0, 1, 0, 0.25f), Color::White(), BlendMode::NORMAL,
         Color::Black(), Color(0, 0.25f, 0, 1)},
        {"onto clear keeps coverage", Color(1, 0, 0, 1), Color(1, 1, 1, 0.5f), BlendMode::NORMAL,
         Color::Clear(), Color(0.5f, 0, 0, 0.5f)},
        {"premultiplied tint", Color(1, 1, 1, 1), Color(1, 0, 0, 0.5f), BlendMode::PREMULTIPLIED,
         Color(0, 0, 1, 1), Color(0.5f, 0, 0.5f, 1)},
        {"none copies alpha", Color(1, 0, 0, 0.5f), Color::White(), BlendMode::NONE,
         Color(0, 0, 1, 1), Color(1, 0, 0, 0.5f)},
        {"additive adds", Color(1, 0, 0, 1), Color(1, 1, 1, 0.5f), BlendMode::ADDITIVE,
         Color(0, 0, 1, 1), Color(0.5f, 0, 1, 1)},
    };
    RenderTexture target(Renderer(), 16, 16);
    // One target serves all rows, so the clear to the row's own background is what keeps the
    // previous result out of the blend.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = SolidTexture(4, 4, c.texture);
        Device().SetTarget(&target);
        Device().Clear(c.background);
        Device().DrawQuad(*texture, Rect(0, 0, 16, 16), c.tint, c.mode);
        auto image = target.ReadPixels();
        ASSERT_TRUE(image);
        EXPECT_TRUE(PixelNear(*image, 8, 8, c.expected));
    }
}

TEST_F(RenderDeviceTest, AffineRotationReachesPixelsOnlyARotatedQuadCovers) {
    RenderTexture target(Renderer(), 64, 64);
    auto white = SolidTexture(4, 4, Color::White());
    // A 40 x 8 bar centred in the target, drawn level and then turned 90 degrees.
    auto draw = [&](float degrees) {
        Device().SetTarget(&target);
        Device().Clear(Color::Clear());
        Affine2D place = Affine2D::TRS({32, 32}, degrees, {1, 1});
        // The pivot (0.5, 0.5) puts the bar's middle on (32, 32). Level, it covers x 12 to 52 and
        // y 28 to 36; turned, those ranges swap. So (48, 32) belongs only to the level bar and
        // (32, 48) only to the turned one.
        Device().DrawQuad(*white, place.MapQuad({40, 8}, {0.5f, 0.5f}), Color::White(),
                          BlendMode::NORMAL);
        return *target.ReadPixels();
    };
    RgbaImage level = draw(0);
    RgbaImage turned = draw(90);
    Dump(turned, "rotated");
    EXPECT_TRUE(PixelNear(level, 48, 32, Color::White()));
    EXPECT_TRUE(PixelNear(level, 32, 48, Color::Clear()));
    EXPECT_TRUE(PixelNear(turned, 32, 48, Color::White()));
    EXPECT_TRUE(PixelNear(turned, 32, 16, Color::White()));
    EXPECT_TRUE(PixelNear(turned, 48, 32, Color::Clear()));
}

TEST_F(RenderDeviceTest, SourceRectangleSelectsPartOfTheTexture) {
    RgbaImage atlas(4, 2);
    for (int y = 0; y < 2; ++y) {
        // The left two columns are red and the right two green, so any red in the result comes
        // from outside the source rectangle.
        for (int x = 0; x < 4; ++x) atlas.Set(x, y, x < 2 ? Color(1, 0, 0) : Color(0, 1, 0));
    }
    auto texture = Texture::FromImage(Renderer(), atlas, "atlas");
    RenderTexture target(Renderer(), 16, 16);
    Device().SetTarget(&target);
    Device().Clear(Color::Clear());
    // Two texels stretch over 16 pixels, 8 pixels each. Pixel 4 samples at 2 + 4.5 / 8 = 2.56,
    // just past the centre of texel 2 at 2.5, so it has no red; pixels 0 to 3 fall before that
    // centre and blend with the red column.
    Device().DrawQuad(*texture, PixelRect{2, 0, 2, 2}, Rect(0, 0, 16, 16), Color::White(),
                      BlendMode::NORMAL);
    auto image = target.ReadPixels();
    ASSERT_TRUE(image);
    // Linear filtering blends the half texel at the rectangle's inner edge with its
    // neighbour (atlases need padding); a texel further in is pure.
    EXPECT_TRUE(PixelNear(*image, 4, 8, Color(0, 1, 0)));
    EXPECT_TRUE(PixelNear(*image, 13, 8, Color(0, 1, 0)));
}

TEST_F(RenderDeviceTest, ViewportOffsetsAndClipsDrawing) {
    RenderTexture target(Renderer(), 32, 32);
    auto red = SolidTexture(4, 4, Color(1, 0, 0));
    Device().SetTarget(&target);
    Device().Clear(Color::Black());
    // From here on, coordinates count from the viewport's corner and the clear is confined to it
    // as well.
    Device().SetViewport(PixelRect{16, 16, 16, 16});
    Device().Clear(Color(0, 0, 1));
    // In target pixels this quad would span 8 to 24 on both axes, but only 16 to 24 lies inside
    // the viewport. That is why (10, 10) stays black although the quad reaches over it.
    Device().DrawQuad(*red, Rect(-8, -8, 16, 16), Color::White(), BlendMode::NORMAL);
    auto image = target.ReadPixels();
    ASSERT_TRUE(image);
    EXPECT_TRUE(PixelNear(*image, 4, 4, Color::Black()));    // outside the viewport: untouched
    EXPECT_TRUE(PixelNear(*image, 10, 10, Color::Black()));  // the quad is clipped away here
    EXPECT_TRUE(PixelNear(*image, 19, 19, Color(1, 0, 0)));  // quad, moved by the viewport
    EXPECT_TRUE(PixelNear(*image, 28, 28, Color(0, 0, 1)));  // viewport clear
}

TEST_F(RenderDeviceTest, DryDeviceLeavesTheTargetAsItWasUntilItIsWetAgain) {
    RenderTexture target(Renderer(), 32, 32);
    auto red = SolidTexture(4, 4, Color(1, 0, 0));
    Device().SetTarget(&target);
    Device().Clear(Color(0, 0, 1));
    Device().SetDry(true);
    Device().Clear(Color(0, 1, 0));
    Device().DrawQuad(*red, Rect(0, 0, 16, 16), Color::White(), BlendMode::NORMAL);
    auto dry = target.ReadPixels();
    ASSERT_TRUE(dry);
    EXPECT_TRUE(PixelNear(*dry, 8, 8, Color(0, 0, 1)));    // the quad was not drawn
    EXPECT_TRUE(PixelNear(*dry, 24, 24, Color(0, 0, 1)));  // nor the clear
    // Going wet must not replay what was dropped: (24, 24) is still blue afterwards, so the green
    // clear was discarded rather than postponed. The target set before the dry spell is still the
    // current one.
    Device().SetDry(false);
    Device().DrawQuad(*red, Rect(0, 0, 16, 16), Color::White(), BlendMode::NORMAL);
    auto wet = target.ReadPixels();
    ASSERT_TRUE(wet);
    EXPECT_TRUE(PixelNear(*wet, 8, 8, Color(1, 0, 0)));
    EXPECT_TRUE(PixelNear(*wet, 24, 24, Color(0, 0, 1)));
}

TEST_F(RenderDeviceTest, RenderTextureDrawnPremultipliedMatchesDirectDrawing) {
    // Drawing into a clear texture leaves colour times alpha; drawing that texture as
    // PREMULTIPLIED must equal drawing the art straight, with no darkened edge.
    auto art = SolidTexture(4, 4, Color(1, 0.5f, 0, 0.5f));
    RenderTexture layer(Renderer(), 16, 16);
    RenderTexture viaLayer(Renderer(), 16, 16);
    RenderTexture direct(Renderer(), 16, 16);
    Device().SetTarget(&layer);
    Device().Clear(Color::Clear());
    Device().DrawQuad(*art, Rect(0, 0, 16, 16), Color::White(), BlendMode::NORMAL);
    Device().SetTarget(&viaLayer);
    Device().Clear(Color(0, 0, 1, 1));
    // The layer holds (0.5, 0.25, 0, 0.5), with alpha already multiplied in. NORMAL would multiply
    // it a second time and bring red down to 0.25 instead of 0.5.
    Device().DrawQuad(*layer.GetTexture(), Rect(0, 0, 16, 16), Color::White(),
                      BlendMode::PREMULTIPLIED);
    Device().SetTarget(&direct);
    Device().Clear(Color(0, 0, 1, 1));
    Device().DrawQuad(*art, Rect(0, 0, 16, 16), Color::White(), BlendMode::NORMAL);
    auto a = viaLayer.ReadPixels();
    auto b = direct.ReadPixels();
    ASSERT_TRUE(a && b);
    const uint8_t* p = b->At(8, 8);
    EXPECT_TRUE(PixelNear(*a, 8, 8, Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1)));
    // Comparing the two routes alone would pass if both were wrong in the same way, so the direct
    // one is also held to its computed value.
    EXPECT_TRUE(PixelNear(*b, 8, 8, Color(0.5f, 0.25f, 0.5f, 1)));
}

TEST_F(RenderDeviceTest, ScreenShowsTheReferenceViewLetterboxed) {
    // The headless window is 540 x 960: the 1080 x 1920 view fits at half scale, no bars.
    ViewFit fit = Device().ScreenFit();
    EXPECT_FLOAT_EQ(fit.scale, 0.5f);
    EXPECT_EQ(Device().TargetSize(), Vector2(1080, 1920));
    auto green = SolidTexture(4, 4, Color(0, 1, 0));
    Device().SetTarget(nullptr);
    Device().Clear(Color(0, 0, 1));
    // The quad is in reference units, so it fills 270 x 480 window pixels, the top left quarter of
    // the view.
    Device().DrawQuad(*green, Rect(0, 0, 540, 960), Color::White(), BlendMode::NORMAL);
    auto screen = Device().ReadScreen();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->width, 540);
    ASSERT_EQ(screen->height, 960);
    EXPECT_TRUE(PixelNear(*screen, 100, 200, Color(0, 1, 0)));  // reference (200, 400)
    EXPECT_TRUE(PixelNear(*screen, 400, 700, Color(0, 0, 1)));  // reference (800, 1400)
}

TEST_F(RenderDeviceTest, SquareWindowPutsBarsBesideTheView) {
    // Start again with a 1080 x 1080 window: the view is 607.5 x 1080 drawable pixels.
    _device.reset();
    _context.reset();
    SdlContextOptions options;
    options.headless = true;
    options.windowWidth = 1080;
    options.windowHeight = 1080;
    std::string error;
    _context = SdlContext::Create(options, error);
    ASSERT_NE(_context, nullptr) << error;
    _device = std::make_unique<RenderDevice>(_context->Renderer());
    ViewFit fit = Device().ScreenFit();
    // The height limits the fit: 1080 / 1920 = 0.5625. The view is then 1080 * 0.5625 = 607.5
    // wide, and half of the remaining 472.5 is the 236.25 offset.
    EXPECT_FLOAT_EQ(fit.scale, 0.5625f);
    EXPECT_FLOAT_EQ(fit.offset.x, 236.25f);

    // Made only after the new context exists, since a texture belongs to the renderer it was
    // created with.
    auto red = SolidTexture(4, 4, Color(1, 0, 0));
    Device().SetTarget(nullptr);
    Device().Clear(Color(0, 0, 1));
    Device().DrawQuad(*red, Rect(0, 0, 200, 200), Color::White(), BlendMode::NORMAL);
    // Scaled and offset, this quad would fall at window x 11 to 180, inside the left bar. View row
    // 540 is reference y 960, within the quad's 900 to 1000, so the check at (2, 540) looks at the
    // right height.
    Device().DrawQuad(*red, Rect(-400, 900, 300, 100), Color::White(), BlendMode::NORMAL);
    auto view = Device().ReadScreen();
    ASSERT_TRUE(view);
    // ReadScreen returns the view without its bars, and the 607.5 pixel width comes back as 608.
    EXPECT_EQ(view->width, 608);
    EXPECT_EQ(view->height, 1080);
    Dump(*view, "letterboxed_view");
    EXPECT_TRUE(PixelNear(*view, 2, 2, Color(1, 0, 0)));    // the view's own top left
    EXPECT_TRUE(PixelNear(*view, 120, 2, Color(0, 0, 1)));  // reference x 213: past the quad
    EXPECT_TRUE(PixelNear(*view, 2, 540, Color(0, 0, 1)));  // a quad left of the view stays off it
}

TEST_F(RenderDeviceTest, StampKeepsTheTargetBeingDrawn) {
    RenderTexture mask(Renderer(), 32, 32);
    RenderTexture scene(Renderer(), 8, 8);
    Sprite stamp;
    stamp.texture = SolidTexture(4, 4, Color::White());
    stamp.source = PixelRect{0, 0, 4, 4};
    stamp.pivot = Vector2(0, 1);  // top left: the stamp hangs down and right from the point
    Device().SetTarget(&mask);
    Device().Clear(Color::Clear());
    Device().SetTarget(&scene);
    Device().Clear(Color::Black());
    // The scene is the current target while the stamp goes into the mask. With the top left pivot,
    // the stamp covers x 20 to 28 and y 4 to 12, so (17, 7) is left of it and (23, 2) above it.
    Device().DrawStamp(mask, stamp, Vector2(20, 4), Vector2(8, 8));
    EXPECT_EQ(Device().Target(), &scene);
    auto image = mask.ReadPixels();
    ASSERT_TRUE(image);
    EXPECT_TRUE(PixelNear(*image, 23, 7, Color::White()));
    EXPECT_TRUE(PixelNear(*image, 17, 7, Color::Clear()));
    EXPECT_TRUE(PixelNear(*image, 23, 2, Color::Clear()));
    Dump(*image, "stamp");
}

}  // namespace vb
