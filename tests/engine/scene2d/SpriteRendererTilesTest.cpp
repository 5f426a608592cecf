#include <memory>
#include <string>

#include "engine/render/VectorArt.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "tests/engine/scene2d/SceneRenderFixture.h"

namespace vb {

// A camera eight times closer than the fixture's: 80 output pixels a unit, so a 15 x 15 unit
// drawing is made at 100 pixels a unit as three by three tiles of 510 pixels (5.1 units). The
// screen shows 1.35 x 2.4 units.
class SpriteRendererTilesTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        if (IsSkipped()) return;
        MakeCamera("Camera", 1.2f, {0, 0, -10}, GREY);
        Sprite sprite;
        const std::string svg =
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="1500" height="1500">)"
            R"(<rect width="1500" height="1500" fill="#e03040"/></svg>)";
        sprite.art = std::make_shared<VectorArt>(Renderer(), "square", svg, Vector2(1500, 1500));
        sprite.size = {15, 15};
        _square = std::make_shared<const Sprite>(sprite);
    }
    std::shared_ptr<const Sprite> _square;
};

// The square's left edge 5.1 units left of the centre: the boundary between its first and
// second column of tiles runs down the middle of the screen.
TEST_F(SpriteRendererTilesTest, OnlyTheTilesOnScreenAreMadeAndTheyMeetWithoutASeam) {
    const int before = VectorArt::LiveTextures();
    SpriteRenderer& square = MakeSprite("Square", _square, {7.5f - 5.1f, 0, 0});
    Frames();
    EXPECT_EQ(VectorArt::LiveTextures() - before, 2) << "two of nine tiles meet the screen";
    const Color red(224 / 255.0f, 48 / 255.0f, 64 / 255.0f, 1);
    for (float degrees : {0.0f, 30.0f, 45.0f}) {
        SCOPED_TRACE(degrees);
        square.GetTransform().SetLocalEulerAngles({0, 0, degrees});
        Frames();
        RgbaImage image = Screen();
        int off = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) off += PixelNear(image, x, y, red, 3) ? 0 : 1;
        EXPECT_EQ(off, 0) << "pixels not the square's colour";
    }
}

}  // namespace vb
