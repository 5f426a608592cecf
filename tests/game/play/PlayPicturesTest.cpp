#include "game/play/PlayPictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/VectorArt.h"
#include "tests/engine/scene2d/SceneRenderFixture.h"

namespace vb {

namespace {
const std::string BOX = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                        R"(<rect width="100" height="100" fill="#ff0000"/></svg>)";
}  // namespace

// A doll of three sprites under the standard camera (10 pixels a world unit): one drawn
// already, one off the screen, one hidden.
class PlayPicturesTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        if (IsSkipped()) return;
        engine->Scenes().LoadScene("Play");
        MakeCamera("Camera", 9.6f, {0, 0, -10}, GREY);
        _doll = &GameObject::Create("Doll");
        _shown = Art(MakeSprite("Shown", Sprite("shown"), {0, 0, 0}, &_doll->GetTransform()));
        _off = Art(MakeSprite("Feet", Sprite("feet"), {0, -40, 0}, &_doll->GetTransform()));
        SpriteRenderer& hidden =
            MakeSprite("Hidden", Sprite("hidden"), {1, 0, 0}, &_doll->GetTransform());
        _hidden = Art(hidden);
        hidden.GetGameObject().SetActive(false);
        Frames();
    }
    std::shared_ptr<const vb::Sprite> Sprite(const std::string& name) {
        vb::Sprite sprite;
        sprite.art = std::make_shared<VectorArt>(Renderer(), name, BOX, Vector2(100, 100));
        sprite.size = {1, 1};
        return std::make_shared<const vb::Sprite>(sprite);
    }
    static std::shared_ptr<VectorArt> Art(SpriteRenderer& renderer) {
        return renderer.GetSprite()->art;
    }

    GameObject* _doll = nullptr;
    std::shared_ptr<VectorArt> _shown, _off, _hidden;
};

TEST_F(PlayPicturesTest, AsksAheadForTheActiveSpritesNotOnTheGpuOnly) {
    ASSERT_GT(_shown->Density(), 0) << "drawn in the first frame";
    ASSERT_EQ(_off->Density(), 0) << "off the screen: never drawn";
    const int64_t askedBefore = VectorArt::AskedAhead();
    EXPECT_EQ(PlayPictures::PrefetchSprites(*_doll), 1) << "the feet only";
    EXPECT_EQ(VectorArt::AskedAhead() - askedBefore, 1);
    EXPECT_TRUE(_off->Upload(true));
    EXPECT_TRUE(_off->IsReady(renderSystem->WorldDensity()))
        << "made for the density world art is shown at";
    EXPECT_EQ(_hidden->Density(), 0) << "an inactive sprite is not asked for";
}

}  // namespace vb
