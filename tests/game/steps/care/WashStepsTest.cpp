/*
 * Runs the face wash and the gel wash through one set of tests, with a table supplying what
 * differs between them. Holding the finger down adds 0.3 to the progress each second, and the
 * layer's alpha, the hand's animation speed and the rub sound are checked against it. A full
 * progress completes the step one frame later, and the next step opens after another second. The
 * last test carries a held finger across that change, from the face wash into the face cleaner, to
 * show that a press belongs to the step it began in.
 */
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/Template.h"
#include "engine/core/InputCapture.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/services/SFXManager.h"
#include "game/steps/care/FaceCleaner.h"
#include "game/steps/care/FaceWash.h"
#include "game/steps/care/FacialGelWash.h"
#include "tests/game/steps/care/CareStepsFixture.h"

namespace vb::test {

namespace {
// What differs between the two wash steps.
struct WashCase {
    // Used to look up the step's index in the sequence and also as the name of the test case.
    const char* step;
    const char* layer;
    // The layer's alpha at a progress.
    std::function<float(float)> alpha;
    // The event that has to be raised when the step completes.
    const char* event;
    const char* clip;  // the rub sound's file
};

// The foam builds up while the gel is washed away, so the alphas run in opposite directions: at a
// progress of 0.3 the foam is at 0.3 and the gel at 0.7.
std::vector<WashCase> WashCases() {
    return {
        {"FaceWash", "Foam", [](float p) { return p; }, "completed_wash", "WashFace"},
        {"FacialGelWash", "Gel", [](float p) { return 1 - p; }, "completed_cotton", "GelWash"},
    };
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores, so a new
// row's step name has to fit that.
std::string CaseName(const ::testing::TestParamInfo<WashCase>& info) {
    return info.param.step;
}
}  // namespace

// A wash step of doll 0 with the game's sound manager and its clips.
class WashStepsTest : public CareStepsTest, public ::testing::WithParamInterface<WashCase> {
protected:
    WashStepsTest() { sound = LoadSounds(); }

    // Fetches the component by its base type, which is what lets one test body serve both steps.
    // The caller gets the step, and `wash` is set on the way for the progress checks.
    GameObject& OpenWash() {
        GameObject& step = Open(SequenceIndex(GetParam().step));
        wash = step.GetComponent<FaceWashBase>();
        return step;
    }
    float LayerAlpha(GameObject& step) const {
        return Child(step, GetParam().layer)->GetComponent<SpriteRenderer>()->GetColor().a;
    }
    Animator& Hand(GameObject& step) const {
        return *Child(step, "Hand")->GetComponent<Animator>();
    }
    // Matches the clip's path as well as the playing state, so another sound on the step channel
    // does not count as rubbing. The clip is tested for null before its path is read.
    bool RubSoundPlaying() const {
        AudioSource* channel = sound->StepAudio();
        return channel->IsPlaying() && channel->Clip() &&
               channel->Clip()->Path().find(GetParam().clip) != std::string::npos;
    }
    // Neither helper runs a frame, so a test has to advance time before it can expect the step to
    // react.
    void Hold() { Input::PointerDown(Screen(Vector3(1, 2, 0))); }
    void Lift() { Input::PointerUp(Screen(Vector3(1, 2, 0))); }

    SFXManager* sound = nullptr;
    FaceWashBase* wash = nullptr;
};

TEST_P(WashStepsTest, TheLayerFollowsTheTimeHeldOverAnyNumberOfPresses) {
    const WashCase& c = GetParam();
    GameObject& step = OpenWash();
    ASSERT_NE(wash, nullptr);
    EXPECT_FLOAT_EQ(wash->Progression(), 0);
    EXPECT_FLOAT_EQ(LayerAlpha(step), c.alpha(0));
    EXPECT_FALSE(sound->StepAudio()->IsPlaying()) << "silent until the player rubs";
    EXPECT_FLOAT_EQ(Hand(step).Speed(), 0);

    Hold();
    Seconds(1);
    // One second held is worth 0.3. The lifted half second adds nothing, and the second press
    // carries on from 0.3 to 0.6 instead of starting again.
    EXPECT_NEAR(wash->Progression(), 0.3f, 1e-4f);
    EXPECT_NEAR(LayerAlpha(step), c.alpha(0.3f), 1e-4f);
    EXPECT_FLOAT_EQ(Hand(step).Speed(), 1);
    Lift();
    Seconds(0.5f);
    EXPECT_NEAR(wash->Progression(), 0.3f, 1e-4f) << "a lifted finger rubs nothing";
    EXPECT_FLOAT_EQ(Hand(step).Speed(), 0) << "the hand freezes where it is";
    Hold();
    Seconds(1);
    EXPECT_NEAR(wash->Progression(), 0.6f, 1e-4f);
    Lift();
    Frames(1);
}

TEST_P(WashStepsTest, ItCompletesTheFrameAfterTheProgressIsFull) {
    const WashCase& c = GetParam();
    GameObject& step = OpenWash();
    Ref<GameObject> stepRef(step);
    const int index = SequenceIndex(c.step);
    Hold();
    int frames = 0;
    // Stops on the very frame the progress gets full, so the checks below see the step before it
    // completes. The cap of 400, twice the expected count, ends the loop if the progress stalls.
    while (wash->Progression() < 1 && frames < 400) {
        Frames(1);
        ++frames;
    }
    // 1 / 0.3 seconds at 60 frames a second.
    EXPECT_NEAR(frames, 200, 1);
    EXPECT_FLOAT_EQ(LayerAlpha(step), c.alpha(1));
    EXPECT_FALSE(wash->IsComplete());
    EXPECT_TRUE(Child(step, "Hand")->ActiveSelf());
    // The finger may already be up: the full layer completes the step all the same.
    Lift();
    Frames(1);
    EXPECT_TRUE(wash->IsComplete());
    EXPECT_FALSE(Child(step, "Hand")->ActiveSelf());
    EXPECT_FALSE(Child(step, "Tutorial")->ActiveSelf());
    EXPECT_FALSE(sound->StepAudio()->IsPlaying());
    ExpectMovesOnAfterASecond(index, c.event, stepRef);
}

TEST_P(WashStepsTest, TheRubSoundPlaysOnlyWhileTheFingerIsDown) {
    OpenWash();
    Hold();
    Frames(1);
    EXPECT_TRUE(RubSoundPlaying());
    Seconds(0.5f);
    // Kept to tell a restart from a resume: a resumed sound would be at least this far along,
    // while one started over has played for about a frame.
    const double playedFor = sound->StepAudio()->PlaybackTime();
    EXPECT_GT(playedFor, 0.4);
    Lift();
    Frames(1);
    EXPECT_FALSE(RubSoundPlaying()) << "a lifted finger rubs nothing, so nothing loops";
    Seconds(5);
    EXPECT_FALSE(RubSoundPlaying());
    // The next frame of rubbing starts the sound over.
    Hold();
    Frames(1);
    EXPECT_TRUE(RubSoundPlaying());
    EXPECT_LT(sound->StepAudio()->PlaybackTime(), playedFor);
    Lift();
    Frames(1);
}

TEST_P(WashStepsTest, APopupFreezesTheProgressAndTheHandKeepsItsPace) {
    GameObject& step = OpenWash();
    Hold();
    Seconds(0.5f);
    const float before = wash->Progression();
    // The lift happens while the popup holds the input, so the step does not react to it and the
    // hand goes on at speed 1. The first frame after the capture ends finds the finger up and
    // stops the hand.
    InputCapture::SetCaptured(true);
    Lift();
    Seconds(1);
    EXPECT_FLOAT_EQ(wash->Progression(), before);
    EXPECT_FLOAT_EQ(Hand(step).Speed(), 1) << "the speed of the last frame that was played";
    InputCapture::SetCaptured(false);
    Frames(1);
    EXPECT_FLOAT_EQ(Hand(step).Speed(), 0);
}

TEST_P(WashStepsTest, ARevisitedWashIgnoresTheFinger) {
    const WashCase& c = GetParam();
    // The saved indexes have to be in place before Load opens the step. A latest step two ahead of
    // the current one is what makes this a revisit.
    UserData::Instance();
    UserData::SetCurrentStep(SequenceIndex(c.step));
    UserData::SetLatestStep(SequenceIndex(c.step) + 2);
    Load(0);
    Seconds(1.5f);
    GameObject& step = Step();
    wash = step.GetComponent<FaceWashBase>();
    ASSERT_TRUE(wash->IsComplete());
    Hold();
    // Longer than the 3.3 seconds a full wash takes, so a step that still listened would have
    // filled up.
    Seconds(4);
    // The revisited step counts as complete although its progress is 0, and its layer shows the
    // starting alpha: no foam, or the full gel.
    EXPECT_FLOAT_EQ(wash->Progression(), 0);
    EXPECT_FLOAT_EQ(LayerAlpha(step), c.alpha(0));
    EXPECT_FALSE(sound->StepAudio()->IsPlaying());
    EXPECT_EQ(UserData::CurrentStep(), SequenceIndex(c.step))
        << "the player leaves with the buttons";
    Lift();
    Frames(1);
}

INSTANTIATE_TEST_SUITE_P(Wash, WashStepsTest, ::testing::ValuesIn(WashCases()), CaseName);

// A finger still down when the next step starts was pressed for the step before: the new step
// takes nothing from it and waits for a press of its own.
class StepChangeTest : public CareStepsTest {};

TEST_F(StepChangeTest, AFingerHeldThroughTheStepChangeDrivesNothingInTheNextStep) {
    SFXManager* sound = LoadSounds();
    Open(SequenceIndex("FaceWash"));
    const Vector2 washAt = Screen(Vector3(1, 2, 0));
    PressAt(washAt);
    Seconds(5);  // the foam is full after 3.3 s, the step moves on a second later
    ASSERT_EQ(UserData::CurrentStep(), SequenceIndex("FaceCleaner"));
    GameObject& cleaner = Step();
    GameObject& brush = *Child(cleaner, "Brush");
    // Read before the sweep, as the reference for both halves of the test: the brush must stay
    // here under the old finger and leave under the new one.
    const Vector3 start = brush.GetTransform().Position();
    GameObject& points = *Child(cleaner, "Points");
    auto pointAt = [&](int i) {
        return points.GetTransform().GetChild(i)->GetGameObject().GetTransform().Position();
    };
    // The same finger sweeps over every point of the face, then lifts.
    for (int i = 0; i < points.GetTransform().ChildCount(); ++i) {
        Input::PointerMove(FingerFor(brush, pointAt(i)));
        Seconds(0.3f);
    }
    EXPECT_LT(Vector3::Distance(brush.GetTransform().Position(), start), 1e-4f)
        << "the brush stayed put";
    EXPECT_EQ(cleaner.GetComponent<FaceCleaner>()->Count(), 0);
    EXPECT_FALSE(sound->IsPlaying());
    // The sweep left the finger at the last point, so it is lifted there and not at `washAt`.
    // After this lift the cleaner has to accept touches.
    LiftAt(Input::PointerPosition());
    Frames(2);
    EXPECT_TRUE(cleaner.GetComponent<FaceCleaner>()->IsTouchEnabled());

    // A press of its own drives it.
    const Vector2 face = FingerFor(brush, pointAt(0));
    PressAt(face);
    Seconds(0.5f);
    EXPECT_GT(Vector3::Distance(brush.GetTransform().Position(), start), 0.1f);
    EXPECT_TRUE(sound->IsPlaying());
    LiftAt(face);
    Frames(2);
}

}  // namespace vb::test
