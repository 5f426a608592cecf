/*
 * Draws art through a mask texture with MaskCompositor and compares the pixels read back with
 * worked-out colours. The mask is itself a render target: the drawing tests clear it, paint part
 * of it and hand it to the compositor with the art. DrawMasked puts the result on the current
 * target, while Compose returns the texture holding it, so its size, native handle and number of
 * compositions can be checked. ComposedArea is tested by numbers alone.
 */
#include "engine/render/MaskCompositor.h"

#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace vb {

// Art is an orange disc on a 64 x 64 texture; the mask's left half is painted (alpha 1, or
// `paint` alpha); the result is drawn over blue.
class MaskCompositorTest : public RenderTest {
protected:
    // The mask is painted before the scene becomes the target, so the blue clear cannot touch it.
    // Each call builds its own textures and compositor, so no composition carries over from one
    // case to the next.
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
        // A stamp is centred on its first vector: centres (16, 16) and (16, 48) at size 32 cover x
        // 0 to 32 and y 0 to 32, then 32 to 64. They meet without overlapping, so a paint of 0.5
        // is not laid on twice.
        Device().DrawStamp(mask, brush, Vector2(16, 48), Vector2(32, 32), 0, Color(1, 1, 1, paint));

        RenderTexture scene(Renderer(), 64, 64);
        Device().SetTarget(&scene);
        Device().Clear(BLUE);
        MaskCompositor compositor(Renderer());
        compositor.DrawMasked(Device(), *art, PixelRect{0, 0, 64, 64}, mask, effect,
                              Rect(0, 0, 64, 64), Color::White());
        // The caller's target must be current again after the call, or its next draw would land
        // somewhere else.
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
    // Half paint mixes art and background equally under either effect: 0.5 x (1, 0.5, 0) + 0.5 x
    // (0, 0, 1) = (0.5, 0.25, 0.5). The unpainted half tells the two effects apart there.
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

TEST_F(MaskCompositorTest, ComposesAtTheShownSizeNeverAboveTheArts) {
    struct Case {
        const char* name;
        Vector2 shown;
        PixelRect area;
    };
    const PixelRect art{0, 0, 400, 200};
    // Each side is rounded up, capped at the art's side and kept to at least one pixel: 50.2 gives
    // 51, 800 is cut to 400, and a height of 0 still gives 1.
    const Case cases[] = {
        {"shown at half the art's pixels", {200, 100}, {0, 0, 200, 100}},
        {"a fraction of a pixel rounds up", {99.5f, 50.2f}, {0, 0, 100, 51}},
        {"shown larger: the art's own pixels", {800, 400}, {0, 0, 400, 200}},
        {"shown as a dot", {0.2f, 0}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MaskCompositor::ComposedArea(art, c.shown), c.area);
    }
}

TEST_F(MaskCompositorTest, ADownscaledLayerKeepsItsMaskAndTheTextureIsNotRemadeForASmallZoom) {
    // Art 256 x 256, its left half hidden by the mask, shown at 100 x 100 and then 95 x 95.
    auto art = SolidTexture(256, 256, ORANGE);
    // The mask is much smaller than the art and is stretched over it: at side 100, x 10 falls on
    // mask column 1 and x 80 on column 12.
    RenderTexture mask(Renderer(), 16, 16);
    Device().SetTarget(&mask);
    Device().Clear(Color::Clear());
    // The test counts on the viewport confining the next clear to 8 of the mask's 16 columns, its
    // left half.
    Device().SetViewport(PixelRect{0, 0, 8, 16});
    Device().Clear(Color::White());
    RenderTexture scene(Renderer(), 256, 256);
    MaskCompositor compositor(Renderer());
    SDL_Texture* first = nullptr;
    for (float side : {100.0f, 95.0f}) {
        SCOPED_TRACE(side);
        Device().SetTarget(&scene);
        Device().Clear(BLUE);
        compositor.DrawMasked(Device(), *art, PixelRect{0, 0, 256, 256}, mask,
                              MaskEffect::HIDE_WHERE_PAINTED, Rect(0, 0, side, side),
                              Color::White());
        RgbaImage image = *scene.ReadPixels();
        EXPECT_TRUE(PixelNear(image, 10, 50, BLUE));    // painted: hidden
        EXPECT_TRUE(PixelNear(image, 80, 50, ORANGE));  // unpainted: shown
        EXPECT_TRUE(PixelNear(image, 200, 200, BLUE));  // outside the quad
        RenderTexture* composed =
            compositor.Compose(Device(), *art, PixelRect{0, 0, 256, 256}, mask,
                               MaskEffect::HIDE_WHERE_PAINTED, PixelRect{0, 0, 95, 95});
        ASSERT_NE(composed, nullptr);
        EXPECT_LE(composed->Width() * composed->Height(), 128 * 128)
            << "a texture the size shown, not the art's";
        // The first round records the native texture and the second must find the same one,
        // although the side went from 100 to 95.
        if (first == nullptr) first = composed->GetTexture()->Native();
        EXPECT_EQ(composed->GetTexture()->Native(), first);
    }
}

}  // namespace vb

namespace vb {

// Composing again from the same art, mask pixels, effect and area would give the same texture:
// it is done only when one of them changed, and the texture then holds the new composition.
TEST_F(MaskCompositorTest, ComposesAgainOnlyWhenAnInputChanged) {
    ASSERT_TRUE(Device().SupportsMaskEffects());
    auto art = SolidTexture(32, 32, ORANGE);
    auto otherArt = SolidTexture(32, 32, BLUE);
    RenderTexture mask(Renderer(), 32, 32);
    Device().SetTarget(&mask);
    Device().Clear(Color::Clear());
    // DrawStamp is given the mask as an argument, so the later stroke reaches it with no target
    // set here.
    Device().SetTarget(nullptr);
    Sprite brush;
    brush.texture = SolidTexture(4, 4, Color::White());
    brush.source = PixelRect{0, 0, 4, 4};
    MaskCompositor compositor(Renderer());
    const PixelRect source{0, 0, 32, 32};
    const PixelRect area{0, 0, 32, 32};
    auto compose = [&](const Texture& from, MaskEffect effect, PixelRect at) {
        return compositor.Compose(Device(), from, source, mask, effect, at);
    };
    const MaskEffect hide = MaskEffect::HIDE_WHERE_PAINTED;

    ASSERT_TRUE(compose(*art, hide, area));
    EXPECT_EQ(compositor.ComposeCount(), 1);
    compose(*art, hide, area);
    EXPECT_EQ(compositor.ComposeCount(), 1) << "nothing changed";

    // A stroke paints the left half: the composition follows it.
    Device().DrawStamp(mask, brush, Vector2(8, 16), Vector2(16, 32));
    // The mask is the same object at the same size; only its pixels differ, so comparing its
    // address would miss the change.
    RenderTexture* composed = compose(*art, hide, area);
    EXPECT_EQ(compositor.ComposeCount(), 2) << "the mask changed";
    auto pixels = composed->ReadPixels(area);
    ASSERT_TRUE(pixels);
    // The stamp covers x 0 to 16 over the full height. The composition has no scene beneath it, so
    // hidden art reads as transparent, not as a background colour.
    EXPECT_TRUE(PixelNear(*pixels, 4, 16, Color::Clear()));
    EXPECT_TRUE(PixelNear(*pixels, 28, 16, ORANGE));

    struct Case {
        const char* name;
        const Texture* art;
        MaskEffect effect;
        PixelRect area;
    };
    // The cases build on each other: each differs from the composition before it in one input
    // only, so their order matters. Reordering them could hide an input that is not compared.
    const Case changes[] = {
        {"other art", otherArt.get(), hide, area},
        {"other effect", otherArt.get(), MaskEffect::SHOW_WHERE_PAINTED, area},
        {"other area", otherArt.get(), MaskEffect::SHOW_WHERE_PAINTED, PixelRect{0, 0, 20, 20}},
    };
    // Counting starts at 2; each first call adds one and its repeat adds none, which ends at 5.
    int expected = compositor.ComposeCount();
    for (const Case& c : changes) {
        SCOPED_TRACE(c.name);
        compose(*c.art, c.effect, c.area);
        EXPECT_EQ(compositor.ComposeCount(), ++expected);
        compose(*c.art, c.effect, c.area);
        EXPECT_EQ(compositor.ComposeCount(), expected) << "unchanged the second time";
    }
}

}  // namespace vb
