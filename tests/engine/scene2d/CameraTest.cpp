#include "engine/scene2d/Camera.h"

#include "tests/engine/scene2d/SceneRenderFixture.h"
#include "tests/support/EngineFixture.h"

namespace vb {

namespace {
::testing::AssertionResult Near(Vector2 got, Vector2 want, float tolerance = 1e-3f) {
    if (std::fabs(got.x - want.x) <= tolerance && std::fabs(got.y - want.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << got.x << ", " << got.y << ") not (" << want.x << ", " << want.y << ")";
}
}  // namespace

class CameraFramingTest : public test::EngineFixture {
protected:
    Camera& MakeCamera(Vector3 position, float size) {
        GameObject& object = GameObject::Create("Camera");
        object.GetTransform().SetPosition(position);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetOrthographicSize(size);
        return camera;
    }
};

// At size 4 on the 1080 x 1920 reference view, one world unit is 240 pixels.
TEST_F(CameraFramingTest, SizeAndPositionMapWorldPointsToReferencePixels) {
    Camera& camera = MakeCamera({3, -2, -10}, 4);
    struct Case {
        Vector3 world;
        Vector2 pixel;
    };
    const Case cases[] = {
        {{3, -2, 0}, {540, 960}},    // the centre
        {{4, 0, 5}, {780, 480}},     // right and up; z is ignored
        {{3, 2, 0}, {540, 0}},       // top edge: size is half the height
        {{3, -6, 0}, {540, 1920}},   // bottom edge
        {{0.75f, -2, 0}, {0, 960}},  // left edge: 2.25 units, the 9:16 half width
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(camera.WorldToScreen(c.world), c.pixel));
        Vector3 back = camera.ScreenToWorld(c.pixel);
        EXPECT_TRUE(Near({back.x, back.y}, {c.world.x, c.world.y}));
    }
}

TEST_F(CameraFramingTest, TextureCamerasUseTheTexturesPixelsAndAspect) {
    Camera& camera = MakeCamera({1, 1, 0}, 1);
    camera.SetTargetTexture(std::make_shared<RenderTexture>(nullptr, 200, 100));
    EXPECT_FALSE(camera.IsScreenCamera());
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    EXPECT_TRUE(Near(camera.WorldToScreen({3, 2, 0}), {200, 0}));   // top right corner
    EXPECT_TRUE(Near(camera.WorldToScreen({-1, 0, 0}), {0, 100}));  // bottom left corner
    for (Vector2 p : {Vector2(13, 77), Vector2(-40, 250), Vector2(199.5f, 0.5f)}) {
        Vector3 w = camera.ScreenToWorld(p);
        EXPECT_TRUE(Near(camera.WorldToScreen(w), p));
    }
}

TEST_F(CameraFramingTest, MainIsTheTaggedActiveCameraElseTheFirstActiveScreenCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& offscreen = MakeCamera({}, 1);
    offscreen.SetTargetTexture(std::make_shared<RenderTexture>(nullptr, 8, 8));
    EXPECT_EQ(Camera::Main(), nullptr);  // texture cameras are never the fallback
    Camera& first = MakeCamera({}, 1);
    Camera& second = MakeCamera({}, 1);
    EXPECT_EQ(Camera::Main(), &first);
    second.GetGameObject().SetTag(Camera::MAIN_CAMERA_TAG);
    EXPECT_EQ(Camera::Main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
    first.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    offscreen.GetGameObject().SetTag(Camera::MAIN_CAMERA_TAG);
    EXPECT_EQ(Camera::Main(), &offscreen);
}

TEST_F(CameraFramingTest, ClearOnlyFirstFramesCountsRendersThenStops) {
    Camera& camera = MakeCamera({}, 1);
    EXPECT_TRUE(camera.TakeClear());  // clears every frame by default
    EXPECT_TRUE(camera.TakeClear());
    camera.ClearOnlyFirstFrames(2);
    EXPECT_TRUE(camera.TakeClear());
    EXPECT_TRUE(camera.TakeClear());
    EXPECT_FALSE(camera.TakeClear());
    EXPECT_EQ(camera.ClearMode(), CameraClear::NOTHING);
    camera.ClearOnlyFirstFrames(1);  // a fresh init starts over
    EXPECT_TRUE(camera.TakeClear());
    EXPECT_FALSE(camera.TakeClear());
}

TEST(LayersTest, NamesAndBits) {
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Mask"), -1);
    Layers::SetName(9, "Mask");
    EXPECT_EQ(Layers::NameToLayer("Mask"), 9);
    EXPECT_EQ(Layers::LayerToName(9), "Mask");
    EXPECT_EQ(Layers::LayerToName(3), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    EXPECT_EQ(Layers::Bit(9), 1u << 9);
    EXPECT_EQ(Layers::Bit(31), 0x80000000u);
    EXPECT_EQ(Layers::Bit(32), 0u);
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("Mask"), -1);
}

using CameraRenderTest = SceneRenderTest;

// A sprite on layer 8 is seen only by the texture camera; the screen camera culls it.
TEST_F(CameraRenderTest, CullsByLayerAndRendersIntoItsTexture) {
    constexpr int HIDDEN = 8;
    Camera& screen = MakeCamera("Main", 9.6f, {0, 0, -10}, GREY);
    screen.SetCullingMask(Layers::EVERYTHING & ~Layers::Bit(HIDDEN));
    auto texture = std::make_shared<RenderTexture>(Renderer(), 40, 20);
    Camera& offscreen = MakeCamera("Offscreen", 1, {10, 10, 0}, GREEN);
    offscreen.SetTargetTexture(texture);
    offscreen.SetCullingMask(Layers::Bit(HIDDEN));

    SpriteRenderer& seen = MakeSprite("Seen", SolidSprite(RED, {1, 1}), {-2, 0, 0});
    SpriteRenderer& hidden = MakeSprite("Hidden", SolidSprite(BLUE, {1, 1}), {2, 0, 0});
    hidden.GetGameObject().SetLayer(HIDDEN);
    // The same hidden sprite again, in the texture camera's view: world x 10.5..11.5, y 10..11.
    MakeSprite("Far", SolidSprite(BLUE, {1, 1}), {11, 10.5f, 0}).GetGameObject().SetLayer(HIDDEN);
    Frames();

    RgbaImage image = Screen();
    Dump(image, "scene2d_culling_screen");
    EXPECT_TRUE(PixelNear(image, PxX(-2), PxY(0), RED));
    EXPECT_TRUE(PixelNear(image, PxX(2), PxY(0), GREY));
    EXPECT_EQ(seen.GetGameObject().Layer(), 0);

    auto pixels = texture->ReadPixels();
    ASSERT_TRUE(pixels);
    Dump(*pixels, "scene2d_culling_texture");
    // Size 1 on a 40 x 20 texture: 10 pixels a unit, the view spans x 8..12, y 9..11.
    // The sprite lands on pixels x 25..35, y 0..10; the rest is the clear colour.
    EXPECT_TRUE(PixelNear(*pixels, 30, 5, BLUE));
    EXPECT_TRUE(PixelNear(*pixels, 26, 1, BLUE));
    EXPECT_TRUE(PixelNear(*pixels, 23, 5, GREEN));
    EXPECT_TRUE(PixelNear(*pixels, 37, 5, GREEN));
    EXPECT_TRUE(PixelNear(*pixels, 30, 12, GREEN));
    EXPECT_TRUE(PixelNear(*pixels, 10, 15, GREEN));
}

// Screen cameras draw by depth, not creation: the overlay camera (depth 1, no clear) made
// first still draws over the main one.
TEST_F(CameraRenderTest, ScreenCamerasDrawInDepthOrderAfterTextureCameras) {
    constexpr int OVERLAY = 9;
    Camera& overlay = MakeCamera("Overlay", 9.6f, {0, 0, -10}, GREY);
    overlay.SetDepth(1);
    overlay.SetClearMode(CameraClear::NOTHING);
    overlay.SetCullingMask(Layers::Bit(OVERLAY));
    Camera& main = MakeCamera("Main", 9.6f, {0, 0, -10}, GREY);
    main.SetCullingMask(Layers::Bit(0));
    SpriteRenderer& top = MakeSprite("Top", SolidSprite(BLUE, {2, 2}), {0, 0, 0});
    top.GetGameObject().SetLayer(OVERLAY);
    top.SetSortingOrder(-100);  // order only sorts within one camera
    MakeSprite("Under", SolidSprite(RED, {4, 4}), {0, 0, 0}).SetSortingOrder(100);
    Frames();
    RgbaImage image = Screen();
    EXPECT_TRUE(PixelNear(image, PxX(0), PxY(0), BLUE));
    EXPECT_TRUE(PixelNear(image, PxX(1.5f), PxY(0), RED));
    EXPECT_TRUE(PixelNear(image, PxX(3), PxY(0), GREY));
}

}  // namespace vb
