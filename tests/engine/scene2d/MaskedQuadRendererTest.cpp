#include "engine/scene2d/MaskedQuadRenderer.h"

#include "tests/engine/scene2d/SceneRenderFixture.h"

namespace vb {

// A 4 x 4 orange layer at the origin, shown through a mask that a camera paints from a 1 x 1
// brush on the mask layer (which the main camera does not see). The brush visits four
// quadrant centres, one per frame: A (frame 1), B (frame 2), C (frame 3), then hides; the
// mask camera clears only on its first two frames, so A's paint is wiped by frame 2 and B's
// and C's stay. D is never painted.
class MaskedQuadRendererTest : public SceneRenderTest {
protected:
    static constexpr int MASK_LAYER = 10;
    static constexpr Color ORANGE{1, 0.5f, 0, 1};
    static constexpr Vector3 A{-1, 1, 0}, B{1, 1, 0}, C{-1, -1, 0}, D{1, -1, 0};

    RgbaImage PaintAndShow(MaskEffect effect, RenderTexture*& maskOut) {
        Layers::SetName(MASK_LAYER, "Mask");
        Camera& main = MakeCamera("Main", 9.6f, {0, 0, -10}, BLUE);
        main.SetCullingMask(Layers::EVERYTHING & ~Layers::Bit(MASK_LAYER));

        auto art = SolidSprite(ORANGE, {4, 4});
        auto mask = std::make_shared<RenderTexture>(Renderer(), 40, 40);
        maskOut = mask.get();
        GameObject& layer = GameObject::Create("Layer");
        layer.GetTransform().SetLocalScale({4, 4, 1});
        auto& quad = layer.AddComponent<MaskedQuadRenderer>();
        quad.GetMaterial()->SetTexture(Material::MAIN_TEX, art);
        quad.GetMaterial()->SetTexture(Material::MASK_TEX, mask);
        quad.GetMaterial()->SetEffect(effect);

        Camera& maskCamera = MakeCamera("MaskCamera", 2, {0, 0, -10}, Color::Clear());
        maskCamera.SetTargetTexture(mask);
        maskCamera.SetCullingMask(Layers::Bit(Layers::NameToLayer("Mask")));
        maskCamera.ClearOnlyFirstFrames(2);

        SpriteRenderer& brush = MakeSprite("Brush", SolidSprite(Color::White(), {1, 1}), A);
        brush.GetGameObject().SetLayer(MASK_LAYER);
        Frames();
        brush.GetTransform().SetPosition(B);
        Frames();
        brush.GetTransform().SetPosition(C);
        Frames();
        brush.SetEnabled(false);
        Frames(3);
        return Screen();
    }
};

TEST_F(MaskedQuadRendererTest, PaintPersistsAfterTheClearingFrames) {
    struct Case {
        const char* name;
        MaskEffect effect;
        Color painted;    // B and C
        Color unpainted;  // A (wiped) and D
    };
    const Case cases[] = {
        {"hide where painted", MaskEffect::HIDE_WHERE_PAINTED, BLUE, ORANGE},
        {"show where painted", MaskEffect::SHOW_WHERE_PAINTED, ORANGE, BLUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->Scenes().LoadScene(c.name);
        RenderTexture* mask = nullptr;
        RgbaImage image = PaintAndShow(c.effect, mask);
        Dump(image, c.effect == MaskEffect::HIDE_WHERE_PAINTED ? "scene2d_mask_hide"
                                                               : "scene2d_mask_show");
        EXPECT_TRUE(PixelNear(image, PxX(A.x), PxY(A.y), c.unpainted));
        EXPECT_TRUE(PixelNear(image, PxX(B.x), PxY(B.y), c.painted));
        EXPECT_TRUE(PixelNear(image, PxX(C.x), PxY(C.y), c.painted));
        EXPECT_TRUE(PixelNear(image, PxX(D.x), PxY(D.y), c.unpainted));
        EXPECT_TRUE(PixelNear(image, PxX(3), PxY(0), BLUE));  // outside the layer
        // The brush itself never reaches the screen.
        auto pixels = mask->ReadPixels();
        ASSERT_TRUE(pixels);
        EXPECT_GT(pixels->At(30, 10)[3], 250);  // B, painted
        EXPECT_LT(pixels->At(10, 10)[3], 5);    // A, wiped
    }
}

TEST_F(MaskedQuadRendererTest, WithoutAMaskHiddenArtShowsWholeAndShownArtNotAtAll) {
    MakeCamera("Main", 9.6f, {0, 0, -10}, BLUE);
    for (float x : {-3.0f, 3.0f}) {
        GameObject& layer = GameObject::Create("Layer");
        layer.GetTransform().SetPosition({x, 0, 0});
        layer.GetTransform().SetLocalScale({2, 2, 1});
        auto& quad = layer.AddComponent<MaskedQuadRenderer>();
        quad.GetMaterial()->SetTexture(Material::MAIN_TEX, SolidSprite(ORANGE, {2, 2}));
        quad.GetMaterial()->SetEffect(x < 0 ? MaskEffect::HIDE_WHERE_PAINTED
                                            : MaskEffect::SHOW_WHERE_PAINTED);
    }
    Frames();
    RgbaImage image = Screen();
    EXPECT_TRUE(PixelNear(image, PxX(-3), PxY(0), ORANGE));
    EXPECT_TRUE(PixelNear(image, PxX(3), PxY(0), BLUE));
}

}  // namespace vb
