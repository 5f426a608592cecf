/*
 * Checks easing curves at known points, then runs tweens on scene objects by advancing engine time
 * and reading the transforms. Time moves in frames, so values in mid-flight are compared with a
 * tolerance, while finished tweens must land exactly on their target. The tests also cover what
 * ends a tween: completion, a kill or the loss of its target.
 */
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace vb::test {

// t is the progress from 0 to 1, and expected is the eased share of the distance, which may fall
// outside that range.
struct EaseCase {
    const char* name;
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, AtKnownPoints) {
    EXPECT_NEAR(EaseValue(GetParam().ease, GetParam().t), GetParam().expected, 1e-4f);
}

// Worked values: sine out at 0.5 is sin 45° = 0.70711, and sine in is 1 minus that, 0.29289. Sine
// in-out at 0.25 is (1 - cos 45°) / 2 = 0.14645, and quad out at 0.5 is 1 - 0.5 * 0.5 = 0.75.
INSTANTIATE_TEST_SUITE_P(
    Penner, EaseValues,
    ::testing::Values(EaseCase{"LinearHalfway", Ease::LINEAR, 0.5f, 0.5f},
                      EaseCase{"OutSineHalfway", Ease::OUT_SINE, 0.5f, 0.70711f},
                      EaseCase{"InSineHalfway", Ease::IN_SINE, 0.5f, 0.29289f},
                      EaseCase{"InOutSineHalfway", Ease::IN_OUT_SINE, 0.5f, 0.5f},
                      EaseCase{"InOutSineAQuarter", Ease::IN_OUT_SINE, 0.25f, 0.14645f},
                      EaseCase{"OutQuadHalfway", Ease::OUT_QUAD, 0.5f, 0.75f},
                      // Back overshoots (1.70158): past 1 on the way out, below 0 on the way in.
                      EaseCase{"OutBackHalfway", Ease::OUT_BACK, 0.5f, 1.0877f},
                      EaseCase{"InBackHalfway", Ease::IN_BACK, 0.5f, -0.0877f},
                      EaseCase{"OutBackAtTheStart", Ease::OUT_BACK, 0.0f, 0.0f},
                      EaseCase{"OutBackAtTheEnd", Ease::OUT_BACK, 1.0f, 1.0f},
                      EaseCase{"InSineAtTheEnd", Ease::IN_SINE, 1.0f, 1.0f}),
    CaseNamed());

class TweenTest : public EngineFixture {
protected:
    // Only a reference is kept, so it must not be used once a test has destroyed the object.
    Transform& t = GameObject::Create("t").GetTransform();
};

TEST_F(TweenTest, MoveUsesTheDefaultEaseAndStartsFromTheCurrentValue) {
    t.SetLocalPosition({2, 0, 0});
    Tweens::MoveLocal(t, {4, 0, 0}, 1.0f);
    Seconds(0.5f);
    // The move covers 4 - 2 = 2 from a start of 2, so the eased share is doubled and added to 2.
    EXPECT_NEAR(t.LocalPosition().x, 2 + 2 * EaseValue(DEFAULT_EASE, 0.5f), 1e-3f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 4);
    EXPECT_EQ(TweenManager::Running().Count(), 0u);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenTheTweenBegins) {
    Tweens::ScaleX(t, 3, 0.5f).SetDelay(0.5f).SetEase(Ease::LINEAR);
    Seconds(0.25f);
    t.SetLocalScale({2, 1, 1});  // changed during the delay
    // This ends at 0.75 s, 0.25 s into a 0.5 s tween: halfway from 2 to 3 is 2.5. A start value
    // read at creation would give 2, halfway from 1 to 3.
    Seconds(0.5f);
    EXPECT_NEAR(t.LocalScale().x, 2.5f, 0.02f);
}

TEST_F(TweenTest, EndlessYoyoGoesBackAndForth) {
    // A loop count of -1 never runs out. Each leg lasts 0.5 s, so y is 1 at 0.5 s, 0.5 on the way
    // down at 0.75 s and 0 at 1 s.
    Tweens::MoveLocalY(t, 1, 0.5f).SetEase(Ease::LINEAR).SetLoops(-1, LoopType::YOYO);
    Seconds(0.5f);
    EXPECT_NEAR(t.LocalPosition().y, 1, 0.02f);
    Seconds(0.25f);
    EXPECT_NEAR(t.LocalPosition().y, 0.5f, 0.02f);
    Seconds(0.25f);
    EXPECT_NEAR(t.LocalPosition().y, 0, 0.02f);
    Seconds(5);
    EXPECT_TRUE(Tweens::IsTweening(t));
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    int done = 0;
    Tweens::MoveLocalX(t, 10, 1).OnComplete([&] { ++done; });
    Seconds(0.2f);
    float midway = t.LocalPosition().x;
    // Kill returns how many tweens it stopped. With false the target stays where it is and
    // OnComplete is not called; with true, below, it jumps to the end and OnComplete runs.
    EXPECT_EQ(Tweens::Kill(t, false), 1);
    Seconds(1);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, midway);
    EXPECT_EQ(done, 0);
    Tweens::MoveLocalX(t, 10, 1).OnComplete([&] { ++done; });
    Seconds(0.2f);
    Tweens::Kill(t, true);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 10);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, RotateTakesTheShortestWay) {
    t.SetLocalEulerAngles({0, 0, 350});
    Tweens::RotateLocal(t, {0, 0, 10}, 1).SetEase(Ease::LINEAR);
    Seconds(0.5f);
    float z = t.LocalEulerAngles().z;
    // From 350 to 10 the short way is 20 degrees, so halfway is 360, which folds to 0; the long
    // way would be at 180.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 0, 0.5f);
}

TEST_F(TweenTest, SequenceAppendJoinInsertAndCompletion) {
    Transform& other = GameObject::Create("o").GetTransform();
    std::vector<std::string> log;
    // Both x moves share 0 to 0.5 s, the y move follows from 0.5 to 1 s, and the scale runs from 0
    // to 0.25 s beside them without pushing anything back. The callback comes after the y move, at
    // 1 s.
    Tweens::NewSequence()
        .Append(Tweens::MoveLocalX(t, 1, 0.5f).SetEase(Ease::LINEAR))
        .Join(Tweens::MoveLocalX(other, 2, 0.5f).SetEase(Ease::LINEAR))
        .Append(Tweens::MoveLocalY(t, 1, 0.5f).SetEase(Ease::LINEAR))
        .Insert(0, Tweens::ScaleY(other, 3, 0.25f).SetEase(Ease::LINEAR))
        .AppendCallback([&] { log.push_back("callback"); })
        .OnComplete([&] { log.push_back("complete"); });
    Seconds(0.25f);
    EXPECT_NEAR(t.LocalPosition().x, 0.5f, 0.02f);
    EXPECT_NEAR(other.LocalPosition().x, 1, 0.04f);
    EXPECT_NEAR(other.LocalScale().y, 3, 0.02f);
    EXPECT_NEAR(t.LocalPosition().y, 0, 1e-4f);
    // At 0.75 s the y move is halfway, and neither the callback nor the completion has run.
    Seconds(0.5f);
    EXPECT_NEAR(t.LocalPosition().y, 0.5f, 0.02f);
    EXPECT_TRUE(log.empty());
    Seconds(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(TweenTest, TweenOfADestroyedTargetStopsQuietly) {
    int done = 0;
    Tweens::MoveLocalX(t, 5, 1).OnComplete([&] { ++done; });
    Seconds(0.2f);
    // The tween still has 0.8 s to go, so the manager has to notice the lost target and drop the
    // tween without completing it.
    GameObject::DestroyImmediate(t.GetGameObject());
    Seconds(1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(TweenManager::Running().Count(), 0u);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    Time::SetTimeScale(0);
    Tweens::MoveLocalX(t, 1, 0.5f).SetUnscaled();
    Tweens::MoveLocalY(t, 1, 0.5f);
    // Unscaled time still advances at a time scale of 0, so the x move finishes while the y move
    // never leaves its start.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 0);
    // The time scale is set through a static call, so it is put back for the tests that follow.
    Time::SetTimeScale(1);
}

}  // namespace vb::test
