/*
 * Plays small hand-made clips on a two-level object tree and checks the poses, clocks and
 * completion reports after a known number of fixed frames. The clips name their targets by path
 * below the animated object, so the shared fixture builds matching children before a derived
 * fixture adds its player component. SkeletonAnimation waits to be told what to play and reports
 * completions through a callback, while Animator starts its first clip by itself and loops. Key
 * sampling is tested apart, without an engine.
 */
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/storage/LogCapture.h"
#include "engine/tween/Tweens.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace vb::test {

// A fixed step of a tenth of a second keeps the expected poses easy to read.
constexpr float TENTH = 0.1f;

// "pop": the spot's x scale from 1 to 0 over one second, its inner part turning to 90 degrees.
AnimationClip Pop() {
    AnimationClip clip;
    clip.name = "pop";
    // Keys are {time, value}. No interpolation is given, and the tests count on linear: x scale
    // 0.5 and 45 degrees at half a second.
    clip.tracks.push_back({"spot", AnimatedProperty::SCALE_X, {{0, 1}, {1, 0}}});
    clip.tracks.push_back({"spot/inner", AnimatedProperty::ROTATION_Z, {{0, 0}, {1, 90}}});
    return clip;
}

// "idle": the spot's y position from 0 up to 2 and back over two seconds.
AnimationClip Idle() {
    AnimationClip clip;
    clip.name = "idle";
    // The y position is 1 both at 0.5 s and at 1.5 s, so tests that must tell the way up from the
    // way down check the clock too.
    clip.tracks.push_back({"spot", AnimatedProperty::POSITION_Y, {{0, 0}, {1, 2}, {2, 0}}});
    return clip;
}

class AnimationTest : public EngineFixture {
protected:
    // Runs before the members of a derived fixture are initialised, so the children exist when a
    // player component is added to the root.
    AnimationTest() {
        Transform& spotT = GameObject::Create("spot", &root.GetTransform()).GetTransform();
        spot = &spotT;
        inner = &GameObject::Create("inner", &spotT).GetTransform();
    }
    GameObject& root = GameObject::Create("acne");
    Transform* spot = nullptr;
    Transform* inner = nullptr;
};

class SkeletonAnimationTest : public AnimationTest {
protected:
    // The component and the list are initialised before this body runs, whatever their place in
    // the class, so the callback can safely refer to both.
    SkeletonAnimationTest() {
        skeleton.AddAnimation(Pop());
        skeleton.AddAnimation(Idle());
        skeleton.SetCompleteCallback(
            [this](const std::string& name) { completed.push_back(name); });
    }
    SkeletonAnimation& skeleton = root.AddComponent<SkeletonAnimation>();
    std::vector<std::string> completed;
};

TEST_F(SkeletonAnimationTest, TimeScaleZeroHoldsTheFirstPoseUntilItTurnsToOne) {
    skeleton.SetTimeScale(0);
    ASSERT_TRUE(skeleton.SetAnimation(0, "pop", false));
    // Spoils the pose after the animation was set: reading 1 later proves that frames with a zero
    // time scale still write the pose at time 0.
    spot->SetLocalScale({5, 5, 5});
    Frames(10, TENTH);
    EXPECT_FLOAT_EQ(spot->LocalScale().x, 1);  // posed at its start, and held there
    EXPECT_FLOAT_EQ(skeleton.TrackTime(), 0);
    EXPECT_TRUE(completed.empty());

    skeleton.SetTimeScale(1);
    // Half a second in: scale 1 - 0.5 and angle 90 * 0.5. The ten held frames must not count.
    Frames(5, TENTH);
    EXPECT_NEAR(spot->LocalScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(inner->LocalEulerAngles().z, 45, 1e-3f);
    EXPECT_FALSE(skeleton.IsComplete());
    Frames(5, TENTH);
    EXPECT_TRUE(skeleton.IsComplete());
    EXPECT_EQ(completed, std::vector<std::string>{"pop"});
    // Past its end a single play keeps the last pose and stays silent.
    Frames(10, TENTH);
    EXPECT_EQ(completed.size(), 1u);  // a single play completes once
    EXPECT_NEAR(spot->LocalScale().x, 0, 1e-5f);
    EXPECT_NEAR(inner->LocalEulerAngles().z, 90, 1e-3f);
}

TEST_F(SkeletonAnimationTest, TimeScaleSpeedsItUp) {
    skeleton.SetAnimation(0, "pop", false);
    // Set after the animation, so it has to act on one already playing: 2 frames * 0.1 s * 2 = 0.4
    // s, and 1 - 0.4 = 0.6.
    skeleton.SetTimeScale(2);
    Frames(2, TENTH);
    EXPECT_NEAR(spot->LocalScale().x, 0.6f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, LoopingStartsOverAndCompletesEachLoop) {
    skeleton.SetAnimation(0, "idle", true);
    Frames(5, TENTH);
    EXPECT_NEAR(spot->LocalPosition().y, 1, 1e-4f);
    Frames(20, TENTH);  // 2.5 s: one full loop and a quarter
    // The track time wraps with the loop: 2.5 - 2 = 0.5.
    EXPECT_NEAR(skeleton.TrackTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(spot->LocalPosition().y, 1, 1e-4f);
    EXPECT_EQ(completed, std::vector<std::string>{"idle"});
    // Now at 4.5 s, past the second loop's end at 4 s. A looping animation reports each loop yet
    // never counts as complete.
    Frames(20, TENTH);
    EXPECT_EQ(completed.size(), 2u);
    EXPECT_FALSE(skeleton.IsComplete());
}

TEST_F(SkeletonAnimationTest, CompletionMayStartTheNextAnimation) {
    skeleton.SetCompleteCallback([this](const std::string& name) {
        completed.push_back(name);
        // Starts a new animation on the component that is still reporting the old one, so the new
        // play must survive the return from this callback.
        if (name == "pop") skeleton.SetAnimation(0, "idle", true);
    });
    skeleton.SetAnimation(0, "pop", false);
    Frames(10, TENTH);
    EXPECT_EQ(skeleton.CurrentAnimation(), "idle");
    // Idle counts from its own start: half a second gives y = 1, and its first loop has not ended,
    // so only "pop" is on the list.
    Frames(5, TENTH);
    EXPECT_NEAR(spot->LocalPosition().y, 1, 1e-4f);
    EXPECT_EQ(completed, std::vector<std::string>{"pop"});
}

TEST_F(SkeletonAnimationTest, StartingAnimationPlaysFromTheFirstFrame) {
    GameObject& other = GameObject::Create("other");
    GameObject::Create("spot", &other.GetTransform());
    auto& animation = other.AddComponent<SkeletonAnimation>();
    animation.AddAnimation(Idle());
    // Nothing calls SetAnimation here. Five frames must give the full 0.5 s, so the first frame
    // already counts.
    animation.SetStartingAnimation("idle", true);
    Frames(5, TENTH);
    EXPECT_EQ(animation.CurrentAnimation(), "idle");
    EXPECT_NEAR(animation.TrackTime(), 0.5f, 1e-4f);
}

// A refused call returns false, logs one line and leaves the current animation as it was, here
// none.
TEST_F(SkeletonAnimationTest, OnlyTrackZeroAndKnownNamesAreAccepted) {
    LogCapture log;
    EXPECT_FALSE(skeleton.SetAnimation(1, "pop", false));
    EXPECT_FALSE(skeleton.SetAnimation(0, "sneeze", false));
    EXPECT_EQ(skeleton.CurrentAnimation(), "");
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(SkeletonAnimationTest, MissingChildIsReportedAndItsTrackSkipped) {
    LogCapture log;
    // Destroyed at once, so the path lookup no longer finds it. From here on the inner pointer
    // must not be used.
    GameObject::DestroyImmediate(inner->GetGameObject());
    // A missing target does not fail the call; the log line names the full path so the clip can be
    // matched to the object tree.
    EXPECT_TRUE(skeleton.SetAnimation(0, "pop", false));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("spot/inner"), std::string::npos);
    Frames(5, TENTH);
    EXPECT_NEAR(spot->LocalScale().x, 0.5f, 1e-4f);  // the other track still plays
}

// Fifteen frames run but only the last five may count. Were either freeze to leak, the final time
// would be 1.0 or more instead of 0.5.
TEST_F(SkeletonAnimationTest, GameTimeScaleAndDisablingFreezeIt) {
    skeleton.SetAnimation(0, "pop", false);
    Time::SetTimeScale(0);
    Frames(5, TENTH);
    EXPECT_FLOAT_EQ(skeleton.TrackTime(), 0);
    // Back to normal before the next stage, or the standstill there would prove nothing about
    // disabling.
    Time::SetTimeScale(1);
    skeleton.SetEnabled(false);
    Frames(5, TENTH);
    EXPECT_FLOAT_EQ(skeleton.TrackTime(), 0);
    skeleton.SetEnabled(true);
    Frames(5, TENTH);
    EXPECT_NEAR(skeleton.TrackTime(), 0.5f, 1e-4f);
}

// Reads the pose in its late hook, after the animation phase of the same frame.
class LateReader : public Component {
public:
    // Outside the clip's range of 0 to 1, so a late hook that never ran cannot pass for a pose.
    float seen = -1;

protected:
    // Writes a rival value every frame, which the animation has to overwrite.
    void OnUpdate() override { GetTransform().Find("spot")->SetLocalScale({7, 1, 1}); }
    void OnLateUpdate() override { seen = GetTransform().Find("spot")->LocalScale().x; }
};

TEST_F(SkeletonAnimationTest, PosesAfterUpdatesAndTweensAndBeforeLateHooks) {
    auto& reader = root.AddComponent<LateReader>();
    // A second rival for the same x scale. Only if the animation writes after both does the late
    // hook see 1 - 0.5 = 0.5.
    Tweens::ScaleX(*spot, 3, 10);
    skeleton.SetAnimation(0, "pop", false);
    Frames(5, TENTH);
    EXPECT_NEAR(reader.seen, 0.5f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, AlphaTracksGoThroughThePluggedSetter) {
    std::vector<std::pair<std::string, float>> calls;
    // The setter is shared by all bindings and holds a reference to the local list, so it must be
    // unplugged before the test ends.
    ClipBinding::SetAlphaSetter(
        [&calls](GameObject& target, float alpha) { calls.emplace_back(target.Name(), alpha); });
    AnimationClip fade;
    fade.name = "fade";
    fade.tracks.push_back({"spot", AnimatedProperty::ALPHA, {{0, 1}, {1, 0}}});
    skeleton.AddAnimation(fade);
    skeleton.SetAnimation(0, "fade", false);
    Frames(5, TENTH);
    // Comes before the ASSERT, which returns on failure and would otherwise leave the setter
    // plugged in with a dangling reference.
    ClipBinding::SetAlphaSetter({});
    // One call a frame; setting the animation adds none.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls.back().first, "spot");
    EXPECT_NEAR(calls.back().second, 0.5f, 1e-4f);
    Frames(1, TENTH);
    EXPECT_EQ(calls.size(), 5u);  // unplugged: nothing more
}

struct SampleCase {
    const char* name;
    KeyInterpolation interpolation;
    float time;
    float expected;
};

class TrackSample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(TrackSample, InterpolatesBetweenKeysAndHoldsOutside) {
    // The case's interpolation sits on the first key and governs the span from 1 to 2. The span
    // from 2 to 3 keeps the default.
    AnimationTrack track{
        "", AnimatedProperty::POSITION_X, {{1, 0, GetParam().interpolation}, {2, 10}, {3, 4}}};
    EXPECT_NEAR(track.Sample(GetParam().time), GetParam().expected, 1e-4f);
}

// Linear at 1.25 is a quarter of 10, and at 2.5 halfway from 10 to 4. STEP holds 0 until time 2
// itself. SMOOTH follows t * t * (3 - 2t): at t = 0.25 that is 0.15625, so 1.5625. Outside the
// keys the nearest value holds, 0 or 4.
INSTANTIATE_TEST_SUITE_P(
    Keys, TrackSample,
    ::testing::Values(SampleCase{"LinearBeforeTheFirstKey", KeyInterpolation::LINEAR, 0, 0},
                      SampleCase{"LinearAQuarterIn", KeyInterpolation::LINEAR, 1.25f, 2.5f},
                      SampleCase{"LinearInTheSecondSpan", KeyInterpolation::LINEAR, 2.5f, 7},
                      SampleCase{"LinearAfterTheLastKey", KeyInterpolation::LINEAR, 9, 4},
                      SampleCase{"StepJustBeforeTheKey", KeyInterpolation::STEP, 1.99f, 0},
                      SampleCase{"StepOnTheKey", KeyInterpolation::STEP, 2, 10},
                      SampleCase{"SmoothAQuarterIn", KeyInterpolation::SMOOTH, 1.25f, 1.5625f},
                      SampleCase{"SmoothHalfway", KeyInterpolation::SMOOTH, 1.5f, 5}),
    CaseNamed());

class AnimatorTest : public AnimationTest {
protected:
    // Order matters: the clip added first is the one that plays without being asked.
    AnimatorTest() {
        animator.AddClip(Idle());
        animator.AddClip(Pop());
    }
    Animator& animator = root.AddComponent<Animator>();
};

TEST_F(AnimatorTest, FirstClipLoopsAtItsSpeed) {
    Frames(25, TENTH);  // 2.5 s on a 2 s clip
    EXPECT_EQ(animator.CurrentClip(), "idle");
    EXPECT_NEAR(animator.Time(), 0.5f, 1e-4f);
    EXPECT_NEAR(spot->LocalPosition().y, 1, 1e-4f);

    animator.SetSpeed(0);
    Frames(7, TENTH);
    EXPECT_NEAR(animator.Time(), 0.5f, 1e-4f);
    // Goes on from where speed 0 held it: 0.5 + 5 * 0.1 * 2 = 1.5.
    animator.SetSpeed(2);
    Frames(5, TENTH);
    EXPECT_NEAR(animator.Time(), 1.5f, 1e-4f);
}

TEST_F(AnimatorTest, PlayRestartsTheNamedClipAndLoopsIt) {
    // Moves the clock to 0.3 s first. Had Play kept it, the later scale would be 0.2; restarted
    // and looped, 1.5 s on a 1 s clip gives 0.5.
    Frames(3, TENTH);
    ASSERT_TRUE(animator.Play("pop"));
    Frames(15, TENTH);
    EXPECT_EQ(animator.CurrentClip(), "pop");
    EXPECT_NEAR(spot->LocalScale().x, 0.5f, 1e-4f);
    LogCapture log;
    // An unknown name must leave the running clip alone.
    EXPECT_FALSE(animator.Play("wave"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(animator.CurrentClip(), "pop");
}

}  // namespace vb::test
