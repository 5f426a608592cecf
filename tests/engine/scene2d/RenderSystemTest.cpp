/*
 * Checks the life of vector pictures on the render system's passes, through the live texture
 * totals, the density of the art and pixels of the screen. ReleaseUnusedSoon only marks a wish;
 * the frames run after it do the releasing, so the tests call Frames before they look. The tests
 * hold the sprites themselves, which keeps the art alive and shows that textures go by release,
 * not by destruction.
 */
#include "engine/scene2d/RenderSystem.h"

#include <string>

#include "engine/render/VectorArt.h"
#include "tests/engine/scene2d/SceneRenderFixture.h"

namespace vb {

// When the game leaves a view or a step, the pictures nobody draws any more give their
// textures back at the next screen pass, and come back unchanged when drawn again.
class RenderSystemTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        // A skip in the base SetUp returns from that function alone; without this check the camera
        // would be made with no engine.
        if (IsSkipped()) return;
        MakeCamera("Camera", 9.6f, {0, 0, -10}, GREY);
    }

    // A 4 x 3 unit vector drawing of one colour with a darker stripe across its middle.
    std::shared_ptr<const Sprite> Drawing(const std::string& name, const char* fill) {
        // The stripe covers 120 to 180 of 300, so on a sprite centred at y 0 it lies between 0.3
        // and -0.3: samples at y 1 hit the fill and at y 0 the stripe.
        std::string svg = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" )") +
                          R"(height="300"><rect width="400" height="300" fill=")" + fill +
                          R"("/><rect y="120" width="400" height="60" fill="#202020"/></svg>)";
        Sprite sprite;
        sprite.art = std::make_shared<VectorArt>(Renderer(), name, svg, Vector2(400, 300));
        sprite.size = {4, 3};
        return std::make_shared<const Sprite>(sprite);
    }
};

TEST_F(RenderSystemTest, AGoneStepsPicturesAreReleasedAtTheNextPassAndTheCountGoesBackDown) {
    auto doll = Drawing("doll", "#e86a92");
    MakeSprite("Doll", doll, {-2.5f, 0, 0});
    Frames();
    // Taken after the doll is drawn, so its texture is in the base count and the two added are the
    // tool's and the stamp's.
    const Texture::Totals before = Texture::Live();
    auto tool = Drawing("tool", "#22aa44");
    auto stamp = Drawing("stamp", "#6a9be8");
    GameObject& step = GameObject::Create("Step");
    MakeSprite("Tool", tool, {2.5f, 3, 0}, &step.GetTransform());
    MakeSprite("Stamp", stamp, {2.5f, -3, 0}, &step.GetTransform());
    Frames();
    EXPECT_EQ(Texture::Live().count, before.count + 2);

    GameObject::DestroyImmediate(step);
    Frames(3);
    EXPECT_EQ(Texture::Live().count, before.count + 2) << "idle passes alone keep them a while";

    VectorArt::ReleaseUnusedSoon();
    Frames(3);
    EXPECT_EQ(Texture::Live().count, before.count);
    EXPECT_EQ(Texture::Live().bytes, before.bytes);
    EXPECT_EQ(tool->art->Density(), 0);
    EXPECT_GT(doll->art->Density(), 0) << "what is still drawn keeps its texture";
    EXPECT_TRUE(PixelNear(Screen(), PxX(-2.5f), PxY(1),
                          Color(0xe8 / 255.0f, 0x6a / 255.0f, 0x92 / 255.0f, 1)));
}

TEST_F(RenderSystemTest, AReleasedPictureIsMadeAgainWhenDrawnAndLooksTheSame) {
    auto popup = Drawing("popup", "#e86a92");
    SpriteRenderer& renderer = MakeSprite("Popup", popup, {0, 0, 0});
    Frames();
    const RgbaImage first = Screen();
    // Switched off, not destroyed, so the same renderer and art can be drawn again.
    renderer.GetGameObject().SetActive(false);
    VectorArt::ReleaseUnusedSoon();
    Frames(3);
    ASSERT_EQ(popup->art->Density(), 0);
    renderer.GetGameObject().SetActive(true);
    // A single frame both makes the picture again and shows it.
    Frames();
    EXPECT_GT(popup->art->Density(), 0);
    const RgbaImage again = Screen();
    ASSERT_EQ(again.pixels.size(), first.pixels.size());
    int differing = 0;
    // Compares the stored values one by one and lets each differ by up to 2, for rounding.
    for (size_t i = 0; i < first.pixels.size(); ++i)
        differing += std::abs(first.pixels[i] - again.pixels[i]) > 2 ? 1 : 0;
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(
        PixelNear(again, PxX(0), PxY(0), Color(0x20 / 255.0f, 0x20 / 255.0f, 0x20 / 255.0f, 1)))
        << "the stripe";
}

TEST_F(RenderSystemTest, AnObjectDestroyedThisFrameIsNotDrawnInItsLastFrame) {
    auto tool = Drawing("tool", "#22aa44");
    SpriteRenderer& renderer = MakeSprite("Tool", tool, {0, 0, 0});
    Frames();
    EXPECT_TRUE(
        PixelNear(Screen(), PxX(0), PxY(1), Color(0x22 / 255.0f, 0xaa / 255.0f, 0x44 / 255.0f, 1)));
    GameObject::Destroy(renderer.GetGameObject());  // it goes at the end of the next frame
    Frames();
    EXPECT_TRUE(PixelNear(Screen(), PxX(0), PxY(1), GREY));
}

}  // namespace vb
