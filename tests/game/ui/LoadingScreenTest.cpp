/*
 * Steps the loading overlay through simulated time and reads back what it shows: the bar's fill,
 * the dotted label and whether the object is active. The overlay can fill by the clock, by
 * reported percentages that the bar glides towards, or by real progress that sets the bar
 * directly. An overlay that has just started is already running a fill of its own, so most tests
 * wait that out before they begin. Hiding, a full bar and the callback of a timed fill are checked
 * together, because they belong to the same moment.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/LoadingScreen.h"
#include "tests/game/ui/ShellFixture.h"

namespace vb::test {

class LoadingScreenTest : public ShellFixture {
protected:
    float Fill() const {
        return loading->GetTransform()
            .Find("Bar")
            ->Find("Fill")
            ->GetGameObject()
            .GetComponent<Image>()
            ->FillAmount();
    }
    std::string Label() const {
        return loading->GetTransform()
            .Find("Label")
            ->GetGameObject()
            .GetComponent<Text>()
            ->GetText();
    }
    bool Up() const { return loading->GetGameObject().ActiveSelf(); }
    // Past the fill that runs when the overlay first starts.
    void PastStartFill() {
        // 1.1 s outlasts the one-second start fill. A failed ASSERT in here ends only this helper,
        // and the calling test goes on.
        Seconds(1.1f);
        ASSERT_FALSE(Up());
    }

    // Must stay above loading: members initialise in the order of declaration, and loading is read
    // from ui.
    UIManager* ui = &MakeUi();
    LoadingScreen* loading = ui->GetLoadingScreen();
};

TEST_F(LoadingScreenTest, TheStartFillTakesOneSecondWithTheLabelTicking) {
    ASSERT_TRUE(loading);
    Frames(1);
    EXPECT_TRUE(Up());
    Seconds(0.4f);
    EXPECT_EQ(Label(), "LOADING.");
    Seconds(0.4f);
    EXPECT_EQ(Label(), "LOADING..");
    // About 0.8 s into the one-second fill a linear bar would stand near 0.8, so a value above 0.9
    // shows that the fill slows towards its end.
    EXPECT_GT(Fill(), 0.9f);
    EXPECT_TRUE(Up());
    Seconds(0.25f);
    EXPECT_FALSE(Up());
    EXPECT_FLOAT_EQ(Fill(), 1);
}

TEST_F(LoadingScreenTest, TimedFillRunsItsCallbackOnceAndTheLabelWrapsAfterThreeDots) {
    PastStartFill();
    int calls = 0;
    ui->ShowLoading([&] { ++calls; });
    EXPECT_TRUE(Up());
    EXPECT_FLOAT_EQ(Fill(), 0);
    Seconds(0.45f);
    EXPECT_EQ(Label(), "LOADING...");  // continues from the earlier run's two dots
    Seconds(0.4f);
    EXPECT_EQ(Label(), "LOADING.");
    Seconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Up());
    // Waits a further second to catch a callback that fires late or repeats.
    Seconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(LoadingScreenTest, EachReportGlidesFromTheLastTargetAndOneHidesOnceFull) {
    PastStartFill();
    ui->ShowManualLoading(true);
    EXPECT_FLOAT_EQ(loading->Percent(), 0);  // every showing starts empty
    ui->UpdateResourceProgress(0.2f);
    Seconds(0.3f);
    EXPECT_NEAR(Fill(), 0.12f, 0.01f);  // 0.3 s into a 0.5 s glide from 0 to 0.2
    ui->UpdateResourceProgress(0.4f);
    EXPECT_FLOAT_EQ(Fill(), 0.2f);  // restarted from the last target, not the momentary fill
    Seconds(0.3f);
    EXPECT_NEAR(Fill(), 0.32f, 0.01f);
    ui->UpdateResourceProgress(1);
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    // 0.45 s lies inside the 0.5 s glide and the next 0.07 s goes past it, so the overlay hides
    // when the bar arrives and not when the report of one comes in.
    Seconds(0.45f);
    EXPECT_TRUE(Up());
    Seconds(0.07f);
    EXPECT_FALSE(Up());
    EXPECT_FLOAT_EQ(Fill(), 1);
}

TEST_F(LoadingScreenTest, ReportsOutsideTheRangeAreClampedAndBelowOneStayUp) {
    PastStartFill();
    struct Case {
        float report, target;
        bool hides;
    };
    for (Case c : {Case{1.2f, 1, true}, Case{-0.5f, 0, false}, Case{0.8f, 0.8f, false}}) {
        ui->ShowManualLoading(true);
        ui->UpdatePercent(c.report);
        EXPECT_FLOAT_EQ(loading->Percent(), c.target) << c.report;
        // Far longer than a glide, so a screen still up stays up because its target is below one.
        Seconds(5);
        EXPECT_EQ(Up(), !c.hides) << c.report;
        EXPECT_NEAR(Fill(), c.target, 1e-5f) << c.report;
        ui->ShowManualLoading(false);
    }
}

TEST_F(LoadingScreenTest, CompletingTheTimedFillHidesAtOnceAndRunsTheCallbackOnce) {
    PastStartFill();
    int calls = 0;
    ui->ShowLoading([&] { ++calls; });
    Seconds(0.2f);
    ASSERT_TRUE(Up());
    // Shows that the full bar checked below comes from CompleteNow and not from the clock.
    EXPECT_LT(Fill(), 0.9f);
    loading->CompleteNow();
    EXPECT_FALSE(Up());
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(calls, 1);
    Seconds(1.5f);
    loading->CompleteNow();  // nothing under way any more
    EXPECT_EQ(calls, 1);
}

TEST_F(LoadingScreenTest, RealProgressStopsTheTimedFillShowsWhatIsInAndHidesOnlyAtOne) {
    Frames(1);
    ASSERT_TRUE(Up());
    int calls = 0;
    // Called while the start fill is still running, which the other tests wait out.
    ui->ShowLoading([&] { ++calls; });
    for (float progress : {0.1f, 0.35f, 0.8f}) {
        loading->ShowProgress(progress);
        EXPECT_FLOAT_EQ(Fill(), progress);
        // Each wait alone is longer than the one-second fill, so a timer still running would hide
        // the screen here.
        Seconds(1.5f);
        EXPECT_TRUE(Up()) << "the time is up but not the loading, at " << progress;
        EXPECT_FLOAT_EQ(Fill(), progress) << "the timed fill no longer moves the bar";
        EXPECT_EQ(calls, 0);
    }
    loading->ShowProgress(1);
    EXPECT_FALSE(Up());
    EXPECT_FLOAT_EQ(Fill(), 1);
    // The callback handed to ShowLoading still runs, though progress and not the clock ended the
    // fill.
    EXPECT_EQ(calls, 1);
}

}  // namespace vb::test
