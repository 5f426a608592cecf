#include "engine/render/MaskCompositor.h"

#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace vb {

// Art is an orange disc on a 64 x 64 texture; the mask's left half is painted (alpha 1, or
// `paint` alpha); the result is drawn over blue.
class MaskCompositorTest : public RenderTest {
protected:
    RgbaImage DrawThroughHalfPaintedMask(MaskEffect effect, float paint) {
        auto art = SolidTexture(64, 64, ORANGE, /*disc=*/true);
        RenderTexture mask(Renderer(), 64, 64);
        Device().SetTarget(&mask);
        Device().Clear(Color::Clear());
        Sprite brush;
        brush.texture = SolidTexture(4, 4, Color::White());
        brush.source = PixelRect{0, 0, 4, 4};
        // Two stamps, top and bottom quarter-squares, leave the left half painted.
        Device().DrawStamp(mask, brush, Vector2(16, 16), Vector2(32, 32), 0, Color(1, 1, 1, paint));
        Device().DrawStamp(mask, brush, Vector2(16, 48), Vector2(32, 32), 0, Color(1, 1, 1, paint));

        RenderTexture scene(Renderer(), 64, 64);
        Device().SetTarget(&scene);
        Device().Clear(BLUE);
        MaskCompositor compositor(Renderer());
        compositor.DrawMasked(Device(), *art, PixelRect{0, 0, 64, 64}, mask, effect,
                              Rect(0, 0, 64, 64), Color::White());
        EXPECT_EQ(Device().Target(), &scene);
        return *scene.ReadPixels();
    }

    static constexpr Color ORANGE{1, 0.5f, 0, 1};
    static constexpr Color BLUE{0, 0, 1, 1};
};

TEST_F(MaskCompositorTest, PaintHidesOrShowsTheArtInsideItsShape) {
    ASSERT_TRUE(Device().SupportsMaskEffects());
    struct Case {
        const char* name;
        MaskEffect effect;
        float paint;
        Color paintedInside;    // (16, 32): painted half, inside the disc
        Color unpaintedInside;  // (48, 32): unpainted half, inside the disc
        Color paintedOutside;   // (2, 2): painted half, outside the disc
    };
    const Case cases[] = {
        {"hide, full paint", MaskEffect::HIDE_WHERE_PAINTED, 1, BLUE, ORANGE, BLUE},
        {"show, full paint", MaskEffect::SHOW_WHERE_PAINTED, 1, ORANGE, BLUE, BLUE},
        {"hide, half paint", MaskEffect::HIDE_WHERE_PAINTED, 0.5f, Color(0.5f, 0.25f, 0.5f, 1),
         ORANGE, BLUE},
        {"show, half paint", MaskEffect::SHOW_WHERE_PAINTED, 0.5f, Color(0.5f, 0.25f, 0.5f, 1),
         BLUE, BLUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RgbaImage image = DrawThroughHalfPaintedMask(c.effect, c.paint);
        Dump(image, std::string("mask_") +
                        (c.effect == MaskEffect::HIDE_WHERE_PAINTED ? "hide_" : "show_") +
                        std::to_string(static_cast<int>(c.paint * 100)));
        EXPECT_TRUE(PixelNear(image, 16, 32, c.paintedInside));
        EXPECT_TRUE(PixelNear(image, 48, 32, c.unpaintedInside));
        EXPECT_TRUE(PixelNear(image, 2, 2, c.paintedOutside));
        EXPECT_TRUE(PixelNear(image, 62, 62, BLUE));  // unpainted, outside the disc
    }
}

TEST_F(MaskCompositorTest, ComposedTextureFollowsTheArtSize) {
    auto art = SolidTexture(40, 20, ORANGE);
    RenderTexture mask(Renderer(), 10, 10);  // a smaller mask is stretched over the art
    MaskCompositor compositor(Renderer());
    RenderTexture* composed = compositor.Compose(Device(), *art, PixelRect{0, 0, 40, 20}, mask,
                                                 MaskEffect::HIDE_WHERE_PAINTED);
    ASSERT_NE(composed, nullptr);
    EXPECT_EQ(composed->Width(), 40);
    EXPECT_EQ(composed->Height(), 20);
    auto pixels = composed->ReadPixels();
    ASSERT_TRUE(pixels);
    EXPECT_TRUE(PixelNear(*pixels, 20, 10, ORANGE));  // nothing painted: all of the art
}

}  // namespace vb
