/*
 * Checks that asking for a doll's pictures before a camera glide readies them at the density of
 * the glide's end, so drawing does not have to ask for them on the way. Each test gives the body
 * new art, places the camera, calls PrefetchGlide or leaves it out, and then draws frames. The
 * runs without the call are the counterpart: there the drawing asks for tiles itself, or the tiles
 * are gone after a release.
 */
#include "game/play/PlayPictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/ArtRect.h"
#include "engine/render/VectorArt.h"
#include "tests/engine/scene2d/SceneRenderFixture.h"

namespace vb {

namespace {
const std::string BOX = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                        R"(<rect width="100" height="100" fill="#ff0000"/></svg>)";
// One world unit wide and twenty tall: tiled at the close view's density.
const std::string TALL = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="2000">)"
                         R"(<rect width="100" height="2000" fill="#00ff00"/></svg>)";
}  // namespace

// A doll of three sprites under the standard camera (10 pixels a world unit): one drawn
// already, one off the screen, one hidden; and a tall body, not drawn yet.
class PlayPicturesTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        // The base fixture may skip the test, but a skip does not end this method by itself;
        // without the return the lines below would go on regardless.
        if (IsSkipped()) return;
        engine->Scenes().LoadScene("Play");
        _camera = &MakeCamera("Camera", 9.6f, {0, 0, -10}, GREY);
        _doll = &GameObject::Create("Doll");
        _shown = Art(MakeSprite("Shown", Sprite("shown"), {0, 0, 0}, &_doll->GetTransform()));
        // The camera sees heights from -9.6 to 9.6, so a sprite at -40 is never drawn and its
        // density stays 0.
        _off = Art(MakeSprite("Feet", Sprite("feet"), {0, -40, 0}, &_doll->GetTransform()));
        SpriteRenderer& hidden =
            MakeSprite("Hidden", Sprite("hidden"), {1, 0, 0}, &_doll->GetTransform());
        _hidden = Art(hidden);
        // Switched off before the first frame is drawn, so this picture has no density either.
        hidden.GetGameObject().SetActive(false);
        // Draws the box once at density 10. The body is made only afterwards, so it starts without
        // tiles.
        Frames();
        _body = &MakeSprite("Body", Tall(), {0, 0, 0}, &_doll->GetTransform());
    }
    std::shared_ptr<const vb::Sprite> Sprite(const std::string& name) {
        // The type needs its namespace here, because inside the class the plain name means this
        // method.
        vb::Sprite sprite;
        sprite.art = std::make_shared<VectorArt>(Renderer(), name, BOX, Vector2(100, 100));
        sprite.size = {1, 1};
        return std::make_shared<const vb::Sprite>(sprite);
    }
    std::shared_ptr<const vb::Sprite> Tall() {
        vb::Sprite sprite;
        sprite.art = std::make_shared<VectorArt>(Renderer(), "body", TALL, Vector2(100, 2000));
        sprite.size = {1, 20};
        return std::make_shared<const vb::Sprite>(sprite);
    }
    // Moves the camera from `from` to `to` as the framing's glide does, one frame a step.
    void Glide(const CameraPose& from, const CameraPose& to, int steps) {
        // Set before the first move, so that each frame draws for the end of the glide and not for
        // the size it is passing through.
        _camera->SetArtOrthographicSize(to.orthographicSize);
        // Both ends are included: 8 steps draw 9 frames, from s = 0 to s = 1.
        for (int i = 0; i <= steps; ++i) {
            const float s = static_cast<float>(i) / static_cast<float>(steps);
            const Vector2 at = from.position + (to.position - from.position) * s;
            _camera->SetOrthographicSize(from.orthographicSize +
                                         (to.orthographicSize - from.orthographicSize) * s);
            _camera->GetTransform().SetPosition({at.x, at.y, -10});
            Frames();
        }
    }
    static std::shared_ptr<VectorArt> Art(SpriteRenderer& renderer) {
        return renderer.GetSprite()->art;
    }

    Camera* _camera = nullptr;
    GameObject* _doll = nullptr;
    SpriteRenderer* _body = nullptr;
    std::shared_ptr<VectorArt> _shown, _off, _hidden;
};

TEST_F(PlayPicturesTest, AGlideAskedAheadDrawsWithoutAskingAndAtTheCloseDensity) {
    // 100 pixels a unit, over the upper body.
    const CameraPose wide{{0, 0}, 9.6f};
    // The orthographic size is half the height in view. The picture is 192 pixels high, so 9.6
    // gives 192 / 19.2 = 10 pixels a unit and 0.96 gives 192 / 1.92 = 100.
    const CameraPose close{{0, 5}, 0.96f};
    EXPECT_FLOAT_EQ(PlayPictures::DensityAt(close), 100);
    struct Case {
        const char* name;
        bool askedAhead;
    };
    // Without the prefetch, the glide's draws ask (and an exact run waits) for the tiles.
    const Case cases[] = {{"asked ahead", true}, {"not asked", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New art for each case; with the old one the second case would find the tiles of the
        // first and ask for nothing.
        _body->SetSprite(Tall());
        _camera->SetOrthographicSize(wide.orthographicSize);
        _camera->GetTransform().SetPosition({wide.position.x, wide.position.y, -10});
        const std::shared_ptr<VectorArt> body = Art(*_body);
        if (c.askedAhead) {
            EXPECT_EQ(PlayPictures::PrefetchGlide(*_doll, wide, close), 2)
                << "the body and the box drawn now at 10, not the feet off the screen nor the "
                   "hidden one";
            EXPECT_EQ(_hidden->Density(), 0);
            EXPECT_EQ(_off->Density(), 0);
        }
        // The count runs on across cases, so only its change during the glide tells whether
        // drawing had to ask.
        const int64_t askedWhileDrawing = VectorArt::AskedWhileDrawing();
        Glide(wide, close, 8);
        EXPECT_EQ(VectorArt::AskedWhileDrawing() == askedWhileDrawing, c.askedAhead);
        ASSERT_TRUE(body->IsTiledAt(100));
        // The close view spans heights 4.04 to 5.96 of a body reaching from -10 to 10. Measured
        // from its top that is 0.202 to 0.298 of the height, inside the 0.2 to 0.3 asked for here.
        EXPECT_TRUE(body->IsReady(100, ArtRect{0, 0.2f, 1, 0.3f})) << "the close view's tiles";
        EXPECT_FLOAT_EQ(body->Density(), 100) << "the close density, drawn all through the glide";
    }
}

TEST_F(PlayPicturesTest, WhatTheGlideDrawsOutlivesTheReleaseOfTheStepChange) {
    const CameraPose close{{0, 5}, 0.96f};
    const ArtRect closeView{0, 0.2f, 1, 0.3f};
    const bool cases[] = {true, false};
    for (bool asked : cases) {
        SCOPED_TRACE(asked ? "asked at the step change" : "not asked");
        _body->SetSprite(Tall());
        const std::shared_ptr<VectorArt> body = Art(*_body);
        _camera->SetOrthographicSize(close.orthographicSize);
        _camera->GetTransform().SetPosition({close.position.x, close.position.y, -10});
        Frames();
        ASSERT_TRUE(body->IsReady(100, closeView)) << "drawn by the step before";
        // The step change: a view without the doll for a frame, the release, then the glide.
        _camera->GetTransform().SetPosition({100, 0, -10});
        Frames();
        // The release does not happen at once, which leaves room for a request made right after it
        // to keep the tiles.
        VectorArt::ReleaseUnusedSoon();
        if (asked) {
            // Start and end are the same pose, and its tiles exist already, so nothing new is
            // asked for. The call still matters: it marks them as wanted.
            EXPECT_EQ(PlayPictures::PrefetchGlide(*_doll, close, close), 0) << "all there";
        }
        Frames(3);
        // After three frames away from the doll the tiles remain only if they were asked for;
        // otherwise the release has taken them.
        EXPECT_EQ(body->IsReady(100, closeView), asked);
    }
}

}  // namespace vb
