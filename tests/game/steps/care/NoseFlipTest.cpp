/*
 * Drives the nose strip peel with a simulated finger and checks what a release decides. Positions
 * are given as shares of the way from the curl's start to its end: a release at or past
 * CurlEf::PEEL_SHARE sends the strip off, raises completed_unose and moves on to the next step,
 * while a lower one lets the handle drop back. Both outcomes play out over time, so the tests step
 * the clock and look at the state during and after the tween. The remaining tests press in
 * mid-flight, let a popup take the input, and check where the strip's parts lie around the fold.
 */
#include <cmath>

#include "engine/core/InputCapture.h"
#include "engine/core/Transform.h"
#include "game/steps/care/CurlEf.h"
#include "game/steps/care/NoseFlip.h"
#include "support/CaseName.h"
#include "tests/game/steps/care/CareStepsFixture.h"

namespace vb::test {

namespace {
struct PeelCase {
    const char* name;
    float share;  // of the way from the 0 % point to the 100 % point
    bool peels;
};
}  // namespace

// Doll 0 on her nose strip step, the finger down on the handle.
class NoseFlipTest : public CareStepsTest {
protected:
    // A fatal failure here keeps the test body from running, so the bodies can use curl_ and
    // handle_ without null checks. Both point into the open step, and the tests stop using them
    // once the step index has moved on.
    void SetUp() override {
        index_ = SequenceIndex("NoseFlip");
        ASSERT_GE(index_, 0);
        GameObject& step = Open(index_);
        ASSERT_EQ(step.Name(), "NoseFlip");
        curl_ = step.GetComponent<NoseFlip>()->Curl();
        ASSERT_NE(curl_, nullptr);
        ASSERT_TRUE(curl_->IsStart());
        handle_ = curl_->Pointer();
        ASSERT_NE(handle_, nullptr);
    }
    // The share is not clamped: with a start of 1 and an end of 3, 0.7 gives 2.4, 1.4 gives 3.8
    // and -0.3 gives 0.4.
    float XAt(float share) const {
        const float start = curl_->StartPos().x;
        return start + share * (curl_->EndPos().x - start);
    }
    Vector2 FingerAt(float x) const { return Screen(Vector3(x, curl_->FixedPos().y, 0)); }
    void MoveHandle(float x) {
        Vector3 at = handle_->Position();
        at.x = x;
        handle_->SetPosition(at);
    }
    // Drags the handle to `x` and lifts the finger there.
    void ReleaseAt(float x) {
        // The press gets a frame of its own before the handle is moved. The handle is then set
        // directly, so its x is not rounded on a trip through screen coordinates, which matters
        // for the boundary case.
        PressAt(FingerAt(x));
        Frames(1);
        MoveHandle(x);
        LiftAt(FingerAt(x));
        Frames(1);
    }
    bool Peeled() const {
        for (const std::string& name : Events())
            if (name == "completed_unose") return true;
        return false;
    }

    int index_ = -1;
    CurlEf* curl_ = nullptr;
    Transform* handle_ = nullptr;
};

class NoseFlipPeelTest : public NoseFlipTest, public ::testing::WithParamInterface<PeelCase> {};

TEST_P(NoseFlipPeelTest, AReleaseFliesTheStripOffOrLetsItFallBack) {
    const PeelCase c = GetParam();
    float x = XAt(c.share);
    // The exact boundary: the first position the strip counts as 70 % peeled.
    if (c.share == CurlEf::PEEL_SHARE) {
        // Rounding can put XAt(0.7f) a hair to either side of the limit. The first loop climbs one
        // float at a time until the strip counts as peeled, the second goes back down while the
        // neighbour below still does, leaving the smallest x that peels.
        const auto peels = [this](float at) {
            MoveHandle(at);
            return curl_->Percent() >= CurlEf::PEEL_SHARE;
        };
        while (!peels(x)) x = std::nextafter(x, 1e9f);
        while (peels(std::nextafter(x, -1e9f))) x = std::nextafter(x, -1e9f);
    }
    ReleaseAt(x);
    // The two waits bracket the end of the tween, which has to fall between 0.4 and 0.6 seconds
    // after the release.
    Seconds(0.4f);
    EXPECT_EQ(UserData::CurrentStep(), index_) << "the tween still runs";
    Seconds(0.2f);
    if (c.peels) {
        EXPECT_EQ(UserData::CurrentStep(), index_ + 1);
        EXPECT_TRUE(Peeled());
        return;
    }
    EXPECT_EQ(UserData::CurrentStep(), index_);
    EXPECT_FALSE(Peeled());
    EXPECT_TRUE(curl_->IsStart());
    EXPECT_FLOAT_EQ(handle_->Position().x, curl_->StartPos().x - curl_->OffSet())
        << "back at the strip's left edge";
}

INSTANTIATE_TEST_SUITE_P(Shares, NoseFlipPeelTest,
                         ::testing::Values(PeelCase{"ExactlySeventyPercent", 0.7f, true},
                                           PeelCase{"JustUnderSeventy", 0.699f, false},
                                           PeelCase{"PastTheRightEnd", 1.4f, true},
                                           PeelCase{"LeftOfTheStart", -0.3f, false}),
                         CaseNamed());

TEST_F(NoseFlipTest, APressDuringTheFlyOffCancelsItAndTheNextReleaseDecidesAgain) {
    ReleaseAt(XAt(0.9f));
    // A quarter of a second falls inside the tween, so the press catches the strip in flight. The
    // full second after it is longer than an uncancelled fly-off would need to finish the step.
    Seconds(0.25f);
    const float low = XAt(0.2f);
    PressAt(FingerAt(low));
    Seconds(1);
    EXPECT_EQ(UserData::CurrentStep(), index_);
    EXPECT_FALSE(Peeled());
    EXPECT_NEAR(handle_->Position().x, low, 0.01f) << "the finger has the handle";
    LiftAt(FingerAt(low));
    Seconds(1);
    EXPECT_EQ(UserData::CurrentStep(), index_);
    EXPECT_FALSE(Peeled());
    EXPECT_FLOAT_EQ(handle_->Position().x, curl_->StartPos().x - curl_->OffSet());
}

TEST_F(NoseFlipTest, APopupStopsTheFingerButNotAFlyOffUnderWay) {
    ReleaseAt(XAt(0.8f));
    InputCapture::SetCaptured(true);
    PressAt(FingerAt(XAt(0.1f)));
    Frames(3);
    EXPECT_GT(handle_->Position().x, XAt(0.8f)) << "the press is the popup's";
    Seconds(0.5f);
    EXPECT_EQ(UserData::CurrentStep(), index_ + 1);
    EXPECT_TRUE(Peeled());
}

TEST_F(NoseFlipTest, TheStripIsLaidOutAroundTheHandleAsTheFold) {
    const Vector3 fixed = curl_->FixedPos();
    const float x = XAt(0.4f);
    PressAt(FingerAt(x));
    Seconds(1);
    const float fold = handle_->Position().x;
    EXPECT_NEAR(fold, x, 0.01f);
    GameObject& step = play->CurrentStep()->GetObject();
    EXPECT_FLOAT_EQ(Child(step, "Strip/Mask")->GetTransform().Position().x, fold);
    EXPECT_FLOAT_EQ(Child(step, "Strip/Fold")->GetTransform().Position().x, fold);
    const Vector3 front = Child(step, "Strip/Mask/Front")->GetTransform().Position();
    EXPECT_NEAR(front.x, fixed.x, 1e-4f) << "the front stays on the nose";
    EXPECT_NEAR(front.y, fixed.y, 1e-4f);
    const Vector3 back = Child(step, "Strip/Mask/Back")->GetTransform().Position();
    // The back is the start point mirrored in the fold: with the start at 1 and the fold at 1.8 it
    // lies at 2.6.
    EXPECT_NEAR(back.x, 2 * fold - curl_->StartPos().x, 1e-4f);
    EXPECT_NEAR(back.y, fixed.y, 1e-4f);
    LiftAt(FingerAt(x));
    Frames(1);
}

}  // namespace vb::test
