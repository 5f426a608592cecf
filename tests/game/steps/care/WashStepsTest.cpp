#include <functional>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/Template.h"
#include "engine/core/InputCapture.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/services/SFXManager.h"
#include "game/steps/care/FaceWash.h"
#include "game/steps/care/FacialGelWash.h"
#include "tests/game/steps/care/CareStepsFixture.h"

namespace vb::test {

namespace {
// What differs between the two wash steps.
struct WashCase {
    const char* step;
    const char* layer;
    // The layer's alpha at a progress.
    std::function<float(float)> alpha;
    const char* event;
    const char* clip;  // the rub sound's file
    bool cutOnLift;
};

std::vector<WashCase> WashCases() {
    return {
        {"FaceWash", "Foam", [](float p) { return p; }, "completed_wash", "WashFace", false},
        {"FacialGelWash", "Gel", [](float p) { return 1 - p; }, "completed_cotton", "GelWash",
         true},
    };
}

std::string CaseName(const ::testing::TestParamInfo<WashCase>& info) {
    return info.param.step;
}
}  // namespace

// A wash step of doll 0 with the game's sound manager and its clips.
class WashStepsTest : public CareStepsTest, public ::testing::WithParamInterface<WashCase> {
protected:
    WashStepsTest() { sound = LoadSounds(); }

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
    bool RubSoundPlaying() const {
        AudioSource* channel = sound->StepAudio();
        return channel->IsPlaying() && channel->Clip() &&
               channel->Clip()->Path().find(GetParam().clip) != std::string::npos;
    }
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

TEST_P(WashStepsTest, TheRubSoundRestartsWhenTheChannelFallsSilent) {
    const WashCase& c = GetParam();
    OpenWash();
    Hold();
    Frames(1);
    EXPECT_TRUE(RubSoundPlaying());
    Seconds(0.5f);
    const double playedFor = sound->StepAudio()->PlaybackTime();
    EXPECT_GT(playedFor, 0.4);
    Lift();
    Frames(2);
    EXPECT_EQ(RubSoundPlaying(), !c.cutOnLift);
    // Something else silences the channel: the next frame of rubbing starts the sound over.
    sound->StopStepAudio();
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
    UserData::Instance();
    UserData::SetCurrentStep(SequenceIndex(c.step));
    UserData::SetLatestStep(SequenceIndex(c.step) + 2);
    Load(0);
    Seconds(1.5f);
    GameObject& step = Step();
    wash = step.GetComponent<FaceWashBase>();
    ASSERT_TRUE(wash->IsComplete());
    Hold();
    Seconds(4);
    EXPECT_FLOAT_EQ(wash->Progression(), 0);
    EXPECT_FLOAT_EQ(LayerAlpha(step), c.alpha(0));
    EXPECT_FALSE(sound->StepAudio()->IsPlaying());
    EXPECT_EQ(UserData::CurrentStep(), SequenceIndex(c.step))
        << "the player leaves with the buttons";
    Lift();
    Frames(1);
}

INSTANTIATE_TEST_SUITE_P(Wash, WashStepsTest, ::testing::ValuesIn(WashCases()), CaseName);

}  // namespace vb::test
