#include "engine/render/ScreenPass.h"

#include <memory>
#include <vector>

#include "engine/scene2d/MaskedQuadRenderer.h"
#include "engine/scene2d/Material.h"
#include "tests/engine/scene2d/SceneRenderFixture.h"

namespace vb {

namespace {
// A screen-space quad drawn through a clip rectangle, as a scrolled list's rows are.
class ClippedQuad final : public Renderable {
public:
    RenderSpace Space() const override { return RenderSpace::SCREEN; }
    void Draw(DrawContext& context) override {
        context.device->SetClip(clip);
        context.device->DrawQuad(*texture, quad, tint, BlendMode::NORMAL);
        context.device->SetClip(std::nullopt);
    }
    std::shared_ptr<Texture> texture;
    Quad quad{};
    PixelRect clip;
    Color tint = Color::White();
};

bool SamePixels(const RgbaImage& a, const RgbaImage& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}
}  // namespace

// The screen pass over a whole scene: what it skips, what it caches, and that the picture is
// the one a full redraw of every frame gives.
class ScreenPassTest : public SceneRenderTest {
protected:
    static constexpr int MASK_LAYER = 10;

    // Still full-screen layers (an opaque one, three translucent over it), a masked layer
    // whose mask a brush paints on frames 1-5 and leaves alone after, a sprite on top that
    // moves every frame and a clipped screen quad. Returns the screen after each frame.
    std::vector<RgbaImage> PlayLayeredScene(int frames) {
        Layers::SetName(MASK_LAYER, "Mask");
        Camera& main = MakeCamera("Main", 9.6f, {0, 0, -10}, GREY);
        main.SetCullingMask(Layers::EVERYTHING & ~Layers::Bit(MASK_LAYER));
        MakeSprite("Back", SolidSprite(RED, {10.8f, 19.2f}), {0, 0, 0});
        const Color veils[] = {Color(0, 1, 0, 0.3f), Color(0, 0, 1, 0.4f), Color(1, 1, 0, 0.2f)};
        int order = 1;
        for (Color veil : veils)
            MakeSprite("Veil", SolidSprite(veil, {10.8f, 19.2f}), {0, 0, 0})
                .SetSortingOrder(order++);

        auto mask = std::make_shared<RenderTexture>(Renderer(), 40, 40);
        GameObject& layer = GameObject::Create("Layer");
        layer.GetTransform().SetLocalScale({10, 18, 1});
        auto& quad = layer.AddComponent<MaskedQuadRenderer>();
        quad.GetMaterial()->SetTexture(Material::MAIN_TEX,
                                       SolidSprite(Color(1, 0.5f, 0, 0.8f), {10, 18}));
        quad.GetMaterial()->SetTexture(Material::MASK_TEX, mask);
        quad.GetMaterial()->SetEffect(MaskEffect::HIDE_WHERE_PAINTED);
        quad.SetSortingOrder(order++);
        Camera& maskCamera = MakeCamera("MaskCamera", 9, {0, 0, -10}, Color::Clear());
        maskCamera.SetTargetTexture(mask);
        maskCamera.SetCullingMask(Layers::Bit(MASK_LAYER));
        maskCamera.ClearOnlyFirstFrames(1);
        SpriteRenderer& brush =
            MakeSprite("Brush", SolidSprite(Color(1, 1, 1, 0.5f), {2, 2}), {-3, 1, 0});
        brush.GetGameObject().SetLayer(MASK_LAYER);

        SpriteRenderer& top = MakeSprite("Top", SolidSprite(GREEN, {1, 1}), {-4, -6, 0});
        top.SetSortingOrder(order++);

        GameObject& clipped = GameObject::Create("Clipped");
        auto& clip = clipped.AddComponent<ClippedQuad>();
        clip.texture = SolidTexture(4, 4, Color::White());
        clip.quad = Rect(10, 150, 90, 30);
        clip.clip = PixelRect{20, 140, 40, 30};
        clip.tint = Color(1, 1, 1, 0.7f);

        std::vector<RgbaImage> shots;
        for (int i = 0; i < frames; ++i) {
            if (i >= 1 && i <= 5) brush.GetTransform().SetPosition({-3 + 1.2f * i, 1, 0});
            if (i == 6) brush.SetEnabled(false);
            top.GetTransform().SetPosition({-4 + 0.3f * i, -6 + 0.5f * i, 0});
            Frames();
            shots.push_back(Screen());
        }
        return shots;
    }
};

TEST_F(ScreenPassTest, AStillSceneDrawsOnceAndAChangeDrawsAgain) {
    MakeCamera("Main", 9.6f, {0, 0, -10}, GREY);
    SpriteRenderer& sprite = MakeSprite("Sprite", SolidSprite(Color::White(), {2, 2}), {0, 0, 0});
    sprite.SetColor(RED);
    const ScreenPass::Stats& stats = Device().PassStats();
    Frames(4);
    EXPECT_EQ(stats.drawn, 1);
    EXPECT_EQ(stats.skipped, 3);
    EXPECT_TRUE(PixelNear(Screen(), PxX(0), PxY(0), RED));

    sprite.GetTransform().SetPosition({2, 0, 0});
    Frames();
    EXPECT_EQ(stats.drawn, 2) << "a moved sprite is drawn";
    RgbaImage moved = Screen();
    EXPECT_TRUE(PixelNear(moved, PxX(2), PxY(0), RED));
    EXPECT_TRUE(PixelNear(moved, PxX(-0.5f), PxY(0), GREY));

    sprite.SetColor(BLUE);
    Frames(2);
    EXPECT_EQ(stats.drawn, 3) << "a new tint is drawn, once";
    EXPECT_TRUE(PixelNear(Screen(), PxX(2), PxY(0), BLUE));

    Device().RequestRepaint();
    Frames(2);
    EXPECT_EQ(stats.drawn, 4) << "a repaint draws even what did not change";

    // Redrawing every frame, as the switch asks, draws every frame.
    Device().SetRedrawAll(true);
    Frames(3);
    EXPECT_TRUE(Device().TakeScreenDrawn());
    EXPECT_EQ(stats.drawn, 4);
    EXPECT_TRUE(PixelNear(Screen(), PxX(2), PxY(0), BLUE));
}

TEST_F(ScreenPassTest, TheCachedPictureDrawsWhatAFullRedrawDraws) {
    ASSERT_TRUE(Device().SupportsMaskEffects());
    constexpr int FRAMES = 14;
    Device().SetRedrawAll(true);
    std::vector<RgbaImage> full = PlayLayeredScene(FRAMES);
    const ScreenPass::Stats before = Device().PassStats();

    engine->Scenes().LoadScene("again");
    Device().SetRedrawAll(false);
    std::vector<RgbaImage> cached = PlayLayeredScene(FRAMES);
    const ScreenPass::Stats& stats = Device().PassStats();
    EXPECT_EQ(before.passes, 0) << "a full redraw records nothing";
    EXPECT_EQ(stats.drawn, FRAMES) << "the top sprite moves every frame";
    EXPECT_GT(stats.fromCache, FRAMES / 2) << "the still layers come from the cached picture";
    EXPECT_GE(stats.cacheBuilds, 2) << "made again once the mask stopped changing";
    EXPECT_TRUE(Device().HasScreenCache());
    ASSERT_EQ(full.size(), cached.size());
    for (size_t i = 0; i < full.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_TRUE(SamePixels(full[i], cached[i]));
    }
    Dump(full.back(), "screen_pass_full");
    Dump(cached.back(), "screen_pass_cached");
    // The scene shows what it was built to show: the painted stroke and the clip among it.
    const RgbaImage& last = cached.back();
    EXPECT_FALSE(SamePixels(full[3], full[4])) << "the stroke and the sprite moved";
    const uint8_t* inClip = last.At(30, 160);
    const uint8_t* outClip = last.At(80, 160);
    EXPECT_NE(inClip[0], outClip[0]) << "the clipped quad stops at its clip";
}

TEST_F(ScreenPassTest, WhatAnOpaqueLayerHidesIsNotDrawn) {
    MakeCamera("Main", 9.6f, {0, 0, -10}, GREY);
    for (int i = 0; i < 3; ++i)
        MakeSprite("Under", SolidSprite(Color(0, 1, 0, 0.5f), {4, 4}), {0, 0, 0})
            .SetSortingOrder(i);
    MakeSprite("Cover", SolidSprite(RED, {10.8f, 19.2f}), {0, 0, 0}).SetSortingOrder(5);
    MakeSprite("Over", SolidSprite(BLUE, {1, 1}), {0, 0, 0}).SetSortingOrder(6);
    Frames();
    // The cover and what is over it: not the clear, not the three under it.
    EXPECT_EQ(Device().PassStats().commandsRun, 2);
    RgbaImage image = Screen();
    EXPECT_TRUE(PixelNear(image, PxX(0), PxY(0), BLUE));
    EXPECT_TRUE(PixelNear(image, PxX(1.5f), PxY(0), RED));
}

TEST_F(ScreenPassTest, AQuadThatTouchesNoPixelNeitherDrawsNorRedraws) {
    MakeCamera("Main", 9.6f, {0, 0, -10}, GREY);
    MakeSprite("Still", SolidSprite(RED, {2, 2}), {0, 0, 0});
    // Screen quads that move every frame but cover nothing: below the view, left of it, and
    // one with no width (an item growing from nothing).
    std::vector<ClippedQuad*> hidden;
    for (int i = 0; i < 3; ++i) {
        auto& quad = GameObject::Create("Hidden").AddComponent<ClippedQuad>();
        quad.texture = SolidTexture(4, 4, Color::White());
        quad.clip = PixelRect{0, 0, 108, 192};
        hidden.push_back(&quad);
    }
    const ScreenPass::Stats& stats = Device().PassStats();
    for (int frame = 0; frame < 4; ++frame) {
        const auto f = static_cast<float>(frame);
        hidden[0]->quad = Rect(10 + f, 200 + f, 20, 20);
        hidden[1]->quad = Rect(-40 - f, 50, 30, 20);
        hidden[2]->quad = Rect(40, 60 + f, 0, 30);
        Frames();
    }
    EXPECT_EQ(stats.drawn, 1) << "nothing that shows changed";
    EXPECT_EQ(stats.commandsRun, 2) << "the clear and the still sprite";

    hidden[0]->quad = Rect(10, 170, 20, 20);
    Frames();
    EXPECT_EQ(stats.drawn, 2) << "a quad that comes into view is drawn";
    EXPECT_TRUE(PixelNear(Screen(), 20, 180, Color::White()));
    EXPECT_TRUE(PixelNear(Screen(), PxX(0), PxY(0), RED));
}

// A texture that goes, or a render texture drawn into, while the pass still holds a quad of it:
// the screen shows what drawing at once would have shown.
TEST_F(ScreenPassTest, ARecordedQuadShowsItsTextureAsItWasWhenDrawn) {
    for (bool release : {false, true}) {
        SCOPED_TRACE(release ? "the texture goes" : "the render texture is drawn into");
        RenderTexture target(Renderer(), 8, 8);
        Device().SetTarget(&target);
        Device().Clear(RED);
        auto green = SolidTexture(4, 4, GREEN);
        Device().SetTarget(nullptr);
        Device().RequestRepaint();
        Device().BeginScreenPass();
        Device().Clear(GREY);
        Device().DrawQuad(*target.GetTexture(), Rect(0, 0, W / 2.0f, H), Color::White(),
                          BlendMode::NORMAL);
        Device().DrawQuad(*green, Rect(W / 2.0f, 0, W / 2.0f, H), Color::White(),
                          BlendMode::NORMAL);
        if (release) {
            green.reset();
        } else {
            Device().SetTarget(&target);
            Device().Clear(BLUE);
            Device().SetTarget(nullptr);
        }
        Device().DrawQuad(*target.GetTexture(), Rect(0, 0, W, 20), Color::White(),
                          BlendMode::NORMAL);
        Device().EndScreenPass();

        RgbaImage image = Screen();
        EXPECT_TRUE(PixelNear(image, W / 4, H / 2, RED));
        EXPECT_TRUE(PixelNear(image, 3 * W / 4, H / 2, GREEN));
        EXPECT_TRUE(PixelNear(image, W / 2, 10, release ? RED : BLUE)) << "drawn after";
    }
}

}  // namespace vb
