#include "engine/scene2d/SpriteRenderer.h"

#include "tests/engine/scene2d/SceneRenderFixture.h"

namespace vb {

using SpriteRendererTest = SceneRenderTest;

// Two 4 x 4 sprites overlap at the world origin; which one is on top follows sorting layer,
// then order, then creation.
TEST_F(SpriteRendererTest, OverlapFollowsLayerThenOrderThenCreation) {
    struct Case {
        const char* name;
        int firstLayer, firstOrder;    // red, created first
        int secondLayer, secondOrder;  // blue, created second
        Color top;
    };
    const Case cases[] = {
        {"all equal: the later one", 1, 0, 1, 0, BLUE},
        {"higher order wins", 1, 5, 1, 0, RED},
        {"higher layer beats higher order", 2, -10, 1, 10, RED},
        {"lower layer loses despite order", 0, 50, 1, -50, BLUE},
        {"negative order behind", 1, 0, 1, -1, RED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->Scenes().LoadScene("Sorting");
        MakeCamera("Camera", 9.6f, {0, 0, -10}, GREY);
        SpriteRenderer& red = MakeSprite("Red", SolidSprite(RED, {4, 4}), {0, 0, 0});
        SpriteRenderer& blue = MakeSprite("Blue", SolidSprite(BLUE, {4, 4}), {1, 0, 0});
        red.SetSortingLayer(c.firstLayer);
        red.SetSortingOrder(c.firstOrder);
        blue.SetSortingLayer(c.secondLayer);
        blue.SetSortingOrder(c.secondOrder);
        Frames();
        RgbaImage image = Screen();
        EXPECT_TRUE(PixelNear(image, PxX(0.5f), PxY(0), c.top));  // the overlap
        EXPECT_TRUE(PixelNear(image, PxX(-1.5f), PxY(0), RED));   // red alone
        EXPECT_TRUE(PixelNear(image, PxX(2.5f), PxY(0), BLUE));   // blue alone
        EXPECT_TRUE(PixelNear(image, PxX(-3), PxY(0), GREY));     // background
    }
}

TEST_F(SpriteRendererTest, TintMultipliesAndHiddenRenderersDrawNothing) {
    MakeCamera("Camera", 9.6f, {0, 0, -10}, BLUE);
    auto white = SolidSprite(Color::White(), {2, 2});
    MakeSprite("Black", white, {-3, 0, 0}).SetColor(Color::Black());  // a locked look
    MakeSprite("Red", white, {0, 0, 0}).SetColor(RED);
    MakeSprite("Half", white, {3, 0, 0}).SetColor(Color(1, 1, 1, 0.5f));
    MakeSprite("Disabled", SolidSprite(RED, {2, 2}), {0, 4, 0}).SetEnabled(false);
    MakeSprite("Inactive", SolidSprite(RED, {2, 2}), {0, -4, 0}).GetGameObject().SetActive(false);
    MakeSprite("Empty", nullptr, {3, 4, 0});
    Frames();
    RgbaImage image = Screen();
    Dump(image, "scene2d_tint");
    EXPECT_TRUE(PixelNear(image, PxX(-3), PxY(0), Color::Black()));
    EXPECT_TRUE(PixelNear(image, PxX(0), PxY(0), RED));
    EXPECT_TRUE(PixelNear(image, PxX(3), PxY(0), Color(0.5f, 0.5f, 1), 5));
    EXPECT_TRUE(PixelNear(image, PxX(0), PxY(4), BLUE));
    EXPECT_TRUE(PixelNear(image, PxX(0), PxY(-4), BLUE));
    EXPECT_TRUE(PixelNear(image, PxX(3), PxY(4), BLUE));
}

// Parent at (1, 2) turned 90 degrees and scaled (2, 1); the child sits at local (1, 0) and
// shows a 2 x 1 sprite, red on its left half, green on its right. The child's x axis ends up
// pointing up the screen, two units per unit, so the sprite covers world x 0.5..1.5,
// y 2..6, red at the bottom.
TEST_F(SpriteRendererTest, FollowsTheFullWorldTransformOfARotatedScaledParent) {
    RgbaImage art(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) art.Set(x, y, x < 10 ? RED : GREEN);
    Sprite sprite;
    sprite.texture = Texture::FromImage(Renderer(), art, "halves");
    sprite.source = PixelRect{0, 0, 20, 10};
    sprite.size = Vector2(2, 1);
    auto halves = std::make_shared<const Sprite>(sprite);

    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "plain");
        engine->Scenes().LoadScene("Transform");
        MakeCamera("Camera", 9.6f, {0, 0, -10}, GREY);
        GameObject& parent = GameObject::Create("Parent");
        parent.GetTransform().SetPosition({1, 2, 0});
        parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
        parent.GetTransform().SetLocalScale({2, 1, 1});
        SpriteRenderer& child = MakeSprite("Child", halves, {1, 0, 0}, &parent.GetTransform());
        child.SetFlipX(flip);
        Frames();
        RgbaImage image = Screen();
        Dump(image, flip ? "scene2d_transform_flipped" : "scene2d_transform");
        Color low = flip ? GREEN : RED;
        Color high = flip ? RED : GREEN;
        EXPECT_TRUE(PixelNear(image, PxX(1), PxY(3), low));
        EXPECT_TRUE(PixelNear(image, PxX(1), PxY(5), high));
        EXPECT_TRUE(PixelNear(image, PxX(0.2f), PxY(4), GREY));  // left of x 0.5
        EXPECT_TRUE(PixelNear(image, PxX(1.8f), PxY(4), GREY));  // right of x 1.5
        EXPECT_TRUE(PixelNear(image, PxX(1), PxY(6.4f), GREY));  // above y 6
        EXPECT_TRUE(PixelNear(image, PxX(1), PxY(1.6f), GREY));  // below y 2
    }
}

}  // namespace vb
