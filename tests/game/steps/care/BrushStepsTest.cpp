/*
 * Plays the cleaning and shaving steps through simulated touches and frames. The tool's contact
 * with a check point counts and hides it, and lifting the finger then finishes the step if no more
 * than two points are left. Reach and Touch bring the tool to a point under a held finger and
 * Release lifts it, so a test has to reach its points before it releases. The shared cases put
 * both steps through the same checks; the razor's strokes, clippings and sound have tests of their
 * own, which read the opened step after a known number of frames.
 */
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/Template.h"
#include "engine/core/InputCapture.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene2d/MaskedQuadRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/services/SFXManager.h"
#include "game/steps/care/FaceCleaner.h"
#include "game/steps/care/FaceShave.h"
#include "game/steps/paint/MaskTexture.h"
#include "tests/game/steps/care/CareStepsFixture.h"

namespace vb::test {

namespace {
// The two steps a tool finishes by touching check points and lifting the finger.
struct BrushCase {
    const char* step;
    const char* tool;
    const char* layer;  // wiped through the step's mask, hidden as a whole at the end
    const char* event;
    // These two look up the step's own component when called, so one test body can read either
    // FaceCleaner or FaceShave.
    std::function<int(GameObject&)> count;
    std::function<bool(GameObject&)> touchEnabled;
};

std::vector<BrushCase> BrushCases() {
    return {
        {"FaceCleaner", "Brush", "Dirt", "completed_clean",
         [](GameObject& o) { return o.GetComponent<FaceCleaner>()->Count(); },
         [](GameObject& o) { return o.GetComponent<FaceCleaner>()->IsTouchEnabled(); }},
        {"FaceShave", "Razor", "Stubble", "completed_shave",
         [](GameObject& o) { return o.GetComponent<FaceShave>()->Count(); },
         [](GameObject& o) { return o.GetComponent<FaceShave>()->IsTouchEnabled(); }},
    };
}

std::string CaseName(const ::testing::TestParamInfo<BrushCase>& info) {
    return info.param.step;
}
}  // namespace

class BrushStepsTest : public CareStepsTest {
protected:
    BrushStepsTest() {
        sound = LoadSounds();
        // A finger lifted between frames is seen as released in the next frame's input step.
        engine->AddSystem(FramePhase::INPUT, [this] {
            if (!liftNext) return;
            liftNext = false;
            Input::PointerUp(Input::PointerPosition());
        });
    }

    static std::vector<FocusPoint*> CheckPoints(GameObject& step) {
        std::vector<FocusPoint*> points;
        GameObject* group = Child(step, "Points");
        for (int i = 0; i < group->GetTransform().ChildCount(); ++i)
            points.push_back(
                group->GetTransform().GetChild(i)->GetGameObject().GetComponent<FocusPoint>());
        return points;
    }
    // Takes the tool over the point with the finger down; whether it got there.
    bool Reach(GameObject& tool, FocusPoint& point) {
        const Vector2 finger = FingerFor(tool, point.GetTransform().Position());
        // The first call presses and later ones move the same held finger, so reaching several
        // points is one stroke without a release.
        if (Input::IsPointerHeld())
            Input::PointerMove(finger);
        else
            Input::PointerDown(finger);
        // Up to 300 frames let the tool follow the finger. A point that was counted before returns
        // true at once, without a frame or a new count.
        for (int i = 0; i < 300 && point.IsActive(); ++i) Frames(1);
        return !point.IsActive();
    }
    // Puts the tool straight onto the point, under the finger, so that it crosses no other.
    bool Touch(GameObject& tool, FocusPoint& point) {
        // The collider, not the tool's origin, has to land on the point: for a point at (2, 3) and
        // an offset of (0.5, 1) the tool goes to (1.5, 2).
        const Vector2 reach = tool.GetComponent<Collider2D>()->Offset();
        const Vector3 at = point.GetTransform().Position();
        tool.GetTransform().SetPosition({at.x - reach.x, at.y - reach.y, 0});
        return Reach(tool, point);
    }
    void Release() {
        // The lift is handed to the input system added in the constructor; the frame run here
        // carries it out.
        liftNext = true;
        Frames(1);
    }
    bool StepSound(const char* clip) const {
        AudioSource* channel = sound->StepAudio();
        return channel->IsPlaying() && channel->Clip() &&
               channel->Clip()->Path().find(clip) != std::string::npos;
    }

    SFXManager* sound = nullptr;
    bool liftNext = false;
};

class BrushStepsCaseTest : public BrushStepsTest,
                           public ::testing::WithParamInterface<BrushCase> {};

TEST_P(BrushStepsCaseTest, ItCompletesOnTheReleaseAfterTheToolCoveredThePoints) {
    const BrushCase& c = GetParam();
    const int index = SequenceIndex(c.step);
    GameObject& step = Open(index);
    Ref<GameObject> stepRef(step);
    GameObject* tool = Child(step, c.tool);
    ASSERT_TRUE(tool->CompareTag(FocusPoint::TOOL_TAG));
    const auto points = CheckPoints(step);
    ASSERT_GE(points.size(), 3u);
    // A drag can cross other points on its way, so the ones already counted are passed over.
    for (FocusPoint* point : points)
        if (point->IsActive()) {
            ASSERT_TRUE(Reach(*tool, *point));
        }
    EXPECT_EQ(c.count(step), static_cast<int>(points.size()));
    EXPECT_FALSE(points.front()->GetGameObject().ActiveSelf()) << "a counted point is hidden";
    EXPECT_TRUE(Child(step, c.layer)->ActiveSelf()) << "nothing finishes while the finger is down";
    Release();
    EXPECT_FALSE(Child(step, c.layer)->ActiveSelf());
    EXPECT_FALSE(tool->ActiveSelf());
    EXPECT_FALSE(c.touchEnabled(step));
    EXPECT_FALSE(sound->StepAudio()->IsPlaying());
    ExpectMovesOnAfterASecond(index, c.event, stepRef);
}

TEST_P(BrushStepsCaseTest, AReleaseWithTooFewPointsLetsThePlayerGoOn) {
    const BrushCase& c = GetParam();
    GameObject& step = Open(SequenceIndex(c.step));
    GameObject* tool = Child(step, c.tool);
    const auto points = CheckPoints(step);
    // Two points may be missed. With 6 points 4 are enough, so the loop stops at 3 and the first
    // release must not finish the step.
    const size_t enough = points.size() - 2;
    size_t i = 0;
    for (; c.count(step) < static_cast<int>(enough) - 1; ++i) ASSERT_TRUE(Touch(*tool, *points[i]));
    ASSERT_EQ(c.count(step), static_cast<int>(enough) - 1);
    Release();
    EXPECT_TRUE(c.touchEnabled(step));
    EXPECT_TRUE(Child(step, c.layer)->ActiveSelf());
    EXPECT_TRUE(tool->ActiveSelf());
    while (!points[i]->IsActive()) ++i;  // crossed on the way to another
    ASSERT_TRUE(Touch(*tool, *points[i]));
    EXPECT_GE(c.count(step), static_cast<int>(enough));
    Release();
    EXPECT_FALSE(c.touchEnabled(step));
    EXPECT_FALSE(Child(step, c.layer)->ActiveSelf());
}

TEST_P(BrushStepsCaseTest, PointsReachedOnceTheStepIsFinishingDoNotCount) {
    const BrushCase& c = GetParam();
    GameObject& step = Open(SequenceIndex(c.step));
    GameObject* tool = Child(step, c.tool);
    const auto points = CheckPoints(step);
    // Leaves the last two points untouched, which is just enough to finish on the release and
    // keeps points.back() uncounted for the check.
    for (size_t i = 0; i + 2 < points.size(); ++i) ASSERT_TRUE(Touch(*tool, *points[i]));
    Release();
    ASSERT_FALSE(c.touchEnabled(step));
    FocusPoint& late = *points.back();
    // Calls the trigger handler directly, so the point is refused by the step itself and not
    // merely out of the tool's reach.
    step.GetComponent<StepData>()->OnTriggerFocus(late);
    EXPECT_EQ(c.count(step), static_cast<int>(points.size()) - 2);
    EXPECT_TRUE(late.GetGameObject().ActiveSelf());
}

TEST_P(BrushStepsCaseTest, TheLayerIsWipedThroughTheStepsOwnMask) {
    const BrushCase& c = GetParam();
    GameObject& step = Open(SequenceIndex(c.step));
    MaskTexture* mask = step.GetComponent<MaskTexture>();
    ASSERT_NE(mask, nullptr);
    ASSERT_TRUE(mask->Art());
    GameObject* layer = Child(step, c.layer);
    EXPECT_EQ(&mask->MeshRenderer()->GetGameObject(), layer);
    // No screen here: the art's drawing size at 100 pixels a unit.
    const Vector2 art = mask->Art()->size;
    ASSERT_TRUE(mask->GetRenderTexture());
    // An art size of 3.2 by 4 units would give 320 by 400 pixels; lround keeps a product such as
    // 319.99 from losing a pixel.
    EXPECT_EQ(mask->GetRenderTexture()->Width(), static_cast<int>(std::lround(art.x * 100)));
    EXPECT_EQ(mask->GetRenderTexture()->Height(), static_cast<int>(std::lround(art.y * 100)));
    EXPECT_EQ(mask->MaskCamera()->TargetTexture(), mask->GetRenderTexture());
    // The camera sees only the tool's stamp, which the main camera does not see.
    GameObject* stamp = nullptr;
    for (auto* renderer : Child(step, c.tool)->GetComponentsInChildren<SpriteRenderer>(true))
        if (renderer->GetGameObject().Layer() == MaskTextureBase::STAMP_LAYER)
            stamp = &renderer->GetGameObject();
    ASSERT_NE(stamp, nullptr);
    EXPECT_TRUE(mask->MaskCamera()->Sees(MaskTextureBase::STAMP_LAYER));
    EXPECT_FALSE(mask->MaskCamera()->Sees(0));
    EXPECT_FALSE(Camera::Main()->Sees(MaskTextureBase::STAMP_LAYER));
    // The mask goes with the step.
    std::weak_ptr<RenderTexture> texture = mask->GetRenderTexture();
    // The weak pointer does not keep the texture alive, so it expires once the finished step has
    // let go of it.
    FinishStep();
    Frames(1);
    EXPECT_TRUE(texture.expired());
}

INSTANTIATE_TEST_SUITE_P(Brush, BrushStepsCaseTest, ::testing::ValuesIn(BrushCases()), CaseName);

TEST_F(BrushStepsTest, WithTwoPointsOrFewerTheFirstReleaseCompletes) {
    Open(SequenceIndex("FaceCleaner"));
    // By the rule of two missed points, two points need 0 and one point needs -1, so the release
    // finishes the step whatever was touched.
    for (const char* name : {"Steps/Fixture/CleanerTwoPoints", "Steps/Fixture/ShaveOnePoint"}) {
        SCOPED_TRACE(name);
        GameObject* step = Resources::Load<Template>(name)->Instantiate();
        ASSERT_NE(step, nullptr);
        Frames(1);
        Input::PointerDown(Screen(Vector3(2, 9, 0)));
        Frames(2);
        EXPECT_TRUE(Child(*step, "Layer")->ActiveSelf());
        Release();
        EXPECT_FALSE(Child(*step, "Layer")->ActiveSelf());
        EXPECT_FALSE(step->GetTransform()
                         .GetChild(step->GetTransform().ChildCount() - 1)
                         ->GetGameObject()
                         .ActiveSelf())
            << "the tool is put away";
        GameObject::DestroyImmediate(*step);
    }
}

// The razor on doll 0's shaving step, set on the face (or off it) with the finger down on it.
class ShaveStrokeTest : public BrushStepsTest {
protected:
    void SetUpRazor(Vector3 at) {
        step = &Open(SequenceIndex("FaceShave"));
        shave = step->GetComponent<FaceShave>();
        razor = &Child(*step, "Razor")->GetTransform();
        buildUp = &Child(*step, "Razor/Clippings")->GetTransform();
        blade = Child(*step, "Razor/Blade");
        razor->SetPosition(at);
        // The finger goes down exactly where the razor stands, so the settling frames add no
        // stroke.
        Input::PointerDown(Screen(at));
        Frames(3);
    }
    // Frames with the finger this far from the razor, in world units.
    void Stroke(Vector3 by, int frames) {
        // The target is fixed once from the razor's present position: by is the whole distance to
        // the finger, not a step per frame.
        Input::PointerMove(Screen(razor->Position() + by));
        Frames(frames);
    }

    GameObject* step = nullptr;
    FaceShave* shave = nullptr;
    Transform* razor = nullptr;
    Transform* buildUp = nullptr;
    GameObject* blade = nullptr;
};

TEST_F(ShaveStrokeTest, OnlyStrokesDownAndLeftOnTheFaceShave) {
    const Vector3 onFace{0.5f, 3.5f, 0};
    const Vector3 offFace{3.6f, 0.5f, 0};
    // Blade and sound follow different rules: up or right hides the blade and leaves the sound
    // playing, while holding still keeps the blade but stops the sound. Growth is 0.005 a frame,
    // so ten frames give 0.05, and off the face there is none.
    struct Case {
        const char* name;
        Vector3 at;
        Vector3 by;
        bool blade;
        float grown;  // after ten frames
        bool sound;   // the shaving sound, playing when the stroke began
    };
    const Case cases[] = {
        {"down and left on the face", onFace, {-1, -1, 0}, true, 0.05f, true},
        {"straight down on the face", onFace, {0, -1, 0}, true, 0.05f, true},
        {"up: the sound is left alone", onFace, {0, 1, 0}, false, 0, true},
        {"right: the sound is left alone", onFace, {1, 0, 0}, false, 0, true},
        {"held still", onFace, {0, 0, 0}, true, 0, false},
        {"down and left off the face", offFace, {-0.5f, -0.5f, 0}, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpRazor(c.at);
        EXPECT_EQ(shave->IsContact(), c.at == onFace);
        // Started by hand, so that a row expecting silence shows a real stop, and the up and right
        // rows show that the stroke left it alone.
        sound->PlayStepAudio(Configs::SOUND_INDEX::SHAVE);
        Stroke(c.by, 10);
        EXPECT_EQ(blade->ActiveSelf(), c.blade);
        EXPECT_NEAR(buildUp->LocalScale().x, c.grown, 1e-4f);
        EXPECT_EQ(StepSound("Shave"), c.sound);
        Input::PointerUp(Input::PointerPosition());
        Frames(1);
    }
}

TEST_F(ShaveStrokeTest, UpwardStrokesStillCountTheCheckPointsTheyCross) {
    SetUpRazor({0, 1.8f, 0});
    FocusPoint* point = CheckPoints(*step).back();
    const float reach = Child(*step, "Razor")->GetComponent<Collider2D>()->Offset().y;
    // Measured from the collider, the point must still lie higher, or the drag would not be
    // upward.
    ASSERT_GT(point->GetTransform().Position().y, razor->Position().y + reach);
    ASSERT_TRUE(Reach(*Child(*step, "Razor"), *point));
    EXPECT_FALSE(point->GetGameObject().ActiveSelf()) << "counted";
    EXPECT_GE(shave->Count(), 1);
    EXPECT_FALSE(blade->ActiveSelf());
    EXPECT_EQ(buildUp->LocalScale().x, 0);
}

TEST_F(ShaveStrokeTest, TheBuildUpStopsAtFullWidthAndStandsUpright) {
    SetUpRazor({0.5f, 3.5f, 0});
    // The odd height and depth are there to be set back to 1 by the next stroke, while the width
    // grows from 0.5 to 0.505.
    buildUp->SetLocalScale({0.5f, 0.3f, 2});
    Stroke({-1, -1, 0}, 1);
    EXPECT_NEAR(buildUp->LocalScale().x, 0.505f, 1e-5f);
    EXPECT_EQ(buildUp->LocalScale().y, 1);
    EXPECT_EQ(buildUp->LocalScale().z, 1);
    // 0.998 + 0.005 would be 1.003, so the first frame meets the limit and the second shows that
    // the width stays at 1.
    buildUp->SetLocalScale({0.998f, 1, 1});
    Stroke({-1, -1, 0}, 2);
    EXPECT_EQ(buildUp->LocalScale().x, 1);
    EXPECT_GT(shave->DeltaDis(), 0);
}

TEST_F(ShaveStrokeTest, APopupHoldsTheRazorAndItsLastPosition) {
    SetUpRazor({0.5f, 3.5f, 0});
    const Vector3 at = razor->Position();
    const Vector3 last = shave->LastPos();
    InputCapture::SetCaptured(true);
    // The finger moves while input is captured; without the hold, ten such frames would grow the
    // clippings by 0.05.
    Stroke({-1, -1, 0}, 10);
    EXPECT_EQ(razor->Position(), at);
    EXPECT_EQ(shave->LastPos(), last);
    EXPECT_EQ(buildUp->LocalScale().x, 0);
    InputCapture::SetCaptured(false);
    Frames(1);
    EXPECT_TRUE(blade->ActiveSelf()) << "compared with where it stood before the popup";
    // One frame's growth, not ten: the frames under the popup are not made up for.
    EXPECT_NEAR(buildUp->LocalScale().x, 0.005f, 1e-5f);
}

}  // namespace vb::test
