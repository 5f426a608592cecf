#include "game/services/IronSourceManager.h"

#include "engine/harness/ObjectLocator.h"
#include "engine/services/HeadlessAdPresenter.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/services/OverlayAdPresenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseManager.h"
#include "tests/game/services/FakeAdMediation.h"
#include "tests/game/services/ServicesFixture.h"

#include "support/ToldMessages.h"

namespace vb::test {

class IronSourceManagerTest : public ServicesFixture {
protected:
    // The bridge over a fake SDK (events raised by the test), with AdsManager beside it.
    void StartWithFake() {
        // This starts the local services, ad service included; Install then puts the fake in its
        // place.
        StartServices();
        auto owned = std::make_unique<FakeAdMediation>();
        // The raw pointer must be taken before the move, which leaves owned empty. From then on
        // Services holds the fake, and the tests only borrow it.
        fake = owned.get();
        Services::Install(std::move(owned));
        Create();
    }
    void Create() {
        GameObject& object = GameObject::Create("Services");
        bridge = &object.AddComponent<IronSourceManager>();
        ads = &object.AddComponent<AdsManager>();
        // The start-up calls are made within this one frame, so a test can look at them as soon as
        // Create returns.
        Frames(1);
    }
    // Counts what each reward action did.
    void ShowReward() {
        bridge->ShowReward([this] { journal.push_back("success"); },
                           [this] { journal.push_back("failed"); });
    }

    FakeAdMediation* fake = nullptr;
    IronSourceManager* bridge = nullptr;
    AdsManager* ads = nullptr;
    std::vector<std::string> journal;
    ToldMessages told;
};

TEST_F(IronSourceManagerTest, StartUpGivesConsentMetaDataKeyAndLoadsOneOfEach) {
    // Set before the services start, because StartLocal is where the settings are handed over.
    settings.adMediation.appKey = "key-from-settings";
    StartWithFake();
    EXPECT_EQ(fake->calls,
              (std::vector<std::string>{"validate", "consent", "meta do_not_sell=false",
                                        "meta is_child_directed=false", "init key-from-settings",
                                        "load interstitial", "load banner bottom adaptive",
                                        "track network"}));
    // The key is handed over but never logged.
    for (const std::string& line : logs.Lines())
        EXPECT_EQ(line.find("key-from-settings"), std::string::npos) << line;
}

// The delay is two to the power of the attempt, held at 64 s: attempt 3 gives 8, attempt 6 gives
// 64, and attempt 20 still gives 64. The function is static, so no engine is needed.
TEST(IronSourceRetryDelay, DoublesFromTwoUpToSixtyFour) {
    const std::vector<std::pair<int, float>> cases = {{1, 2},  {2, 4},  {3, 8},  {4, 16},
                                                      {5, 32}, {6, 64}, {7, 64}, {20, 64}};
    for (auto [attempt, seconds] : cases)
        EXPECT_FLOAT_EQ(IronSourceManager::RetryDelaySeconds(attempt), seconds) << attempt;
}

TEST_F(IronSourceManagerTest, FailedLoadsRetryOnTheBackOffScheduleAndReadyResetsIt) {
    StartWithFake();
    // Raises one load failure and returns the whole seconds until the next load request.
    auto failAndMeasure = [&] {
        size_t before = fake->interLoadTimes.size();
        double failedAt = Time::TimeSinceStartPrecise();
        fake->listener.interstitialLoadFailed(AdError{509, "no fill"});
        // At most 700 frames of 0.1 s, or 70 s, which is longer than the longest wait of 64 s. The
        // loop stops at the first new load, so the following failure is measured from there.
        for (int i = 0; i < 70 * 10 && fake->interLoadTimes.size() == before; ++i) Frames(1, 0.1f);
        EXPECT_EQ(fake->interLoadTimes.size(), before + 1);
        // Rounding takes up the overshoot of a frame: a retry seen after 2.1 s counts as 2.
        return std::lround(fake->interLoadTimes.back() - failedAt);
    };
    std::vector<long> delays;
    // Six failures climb to the limit, and the seventh shows that the delay stays there.
    for (int i = 0; i < 7; ++i) delays.push_back(failAndMeasure());
    EXPECT_EQ(delays, (std::vector<long>{2, 4, 8, 16, 32, 64, 64}));
    fake->listener.interstitialReady(AdInfo{});
    // Without the reset by the ready event this wait would be 64 s again.
    EXPECT_EQ(failAndMeasure(), 2);
    // The failure just measured started a new count; a closed ad must bring it back to zero as
    // well.
    fake->listener.interstitialClosed(AdInfo{});
    EXPECT_EQ(bridge->AdInterRetryAttempt(), 0);
}

// The order of a rewarded ad's last events ("wait": a second passes), and what the player
// gets for it: a reward only when earned.
struct RewardCase {
    const char* label;
    std::vector<std::string> events;
    std::vector<std::string> expected;
};
void PrintTo(const RewardCase& c, std::ostream* out) {
    *out << c.label;
}

class RewardOrderTest : public IronSourceManagerTest,
                        public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardOrderTest, EachRewardActionRunsAtMostOnce) {
    StartWithFake();
    fake->rewardedReady = true;
    ShowReward();
    EXPECT_EQ(fake->rewardedShows, 1);
    EXPECT_TRUE(bridge->_isShowingAds);
    for (const std::string& event : GetParam().events) {
        if (event == "rewarded")
            fake->listener.rewardedRewarded(AdInfo{});
        else if (event == "closed")
            fake->listener.rewardedClosed(AdInfo{});
        else
            Seconds(1.0f);
        Frames(1);
    }
    Seconds(1.0f);
    EXPECT_EQ(journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, RewardOrderTest,
    ::testing::Values(
        // The reward first: success, and the close finds nothing waiting.
        RewardCase{"RewardThenClose", {"rewarded", "closed"}, {"success"}},
        // The reward may follow the close by a moment: still earned.
        RewardCase{"CloseThenReward", {"closed", "rewarded"}, {"success"}},
        // Closed early, no reward at all.
        RewardCase{"CloseOnly", {"closed"}, {"failed"}},
        // A reward long after the close: the player was told there is none.
        RewardCase{"RewardTooLate", {"closed", "wait", "rewarded"}, {"failed"}},
        // Repeated events after consumption run nothing more.
        RewardCase{"RepeatedEvents", {"rewarded", "closed", "rewarded", "closed"}, {"success"}}),
    [](const ::testing::TestParamInfo<RewardCase>& info) { return info.param.label; });

TEST_F(IronSourceManagerTest, EventsWithNoCallbackWaitingDoNothing) {
    StartWithFake();
    // Start-up has already asked for one, so later loads are counted from here.
    size_t loads = fake->Count("load interstitial");
    fake->listener.interstitialClosed(AdInfo{});
    fake->listener.rewardedClosed(AdInfo{});
    fake->listener.rewardedRewarded(AdInfo{});
    // Gives work put off to a later frame the chance to run before the journal is checked.
    Frames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(fake->Count("load interstitial"), loads + 1);  // the close preloads the next one
}

TEST_F(IronSourceManagerTest, NoInterstitialReadyNeverCallsTheCallbackAndLoadsOne) {
    StartWithFake();
    bool called = false;
    bridge->ShowInterstitial([&] { called = true; });
    EXPECT_EQ(fake->interShows, 0);
    EXPECT_FALSE(bridge->_isShowingAds);
    // One load from start-up and one asked for by the failed show.
    EXPECT_EQ(fake->Count("load interstitial"), 2u);
    // A close that arrives later must not find the callback either: it was dropped, not kept for
    // the next ad.
    fake->listener.interstitialClosed(AdInfo{});
    EXPECT_FALSE(called);
}

TEST_F(IronSourceManagerTest, NoRewardedAdShowsTheToastAndRunsNeitherAction) {
    StartWithFake();
    ShowReward();
    EXPECT_EQ(fake->rewardedShows, 0);
    EXPECT_EQ(told.All(), (std::vector<std::string>{"No Ads Available!"}));
    EXPECT_TRUE(journal.empty());
}

TEST_F(IronSourceManagerTest, ShowFailuresClearTheShowingFlag) {
    StartWithFake();
    // The flag is set by hand, so only the failure event can be what clears it.
    bridge->_isShowingAds = true;
    fake->listener.interstitialShowFailed(AdError{}, AdInfo{});
    EXPECT_FALSE(bridge->_isShowingAds);
    bridge->_isShowingAds = true;
    fake->listener.rewardedShowFailed(AdError{}, AdInfo{});
    EXPECT_FALSE(bridge->_isShowingAds);
}

TEST_F(IronSourceManagerTest, ABannerThatFailsIsAskedForAgainASecondLater) {
    StartWithFake();
    fake->listener.bannerLoadFailed(AdError{509, "no fill"});
    // Just short of one second, the only banner request is still the one from start-up. The next
    // 0.2 s bring the total to 1.1 s, past the delay.
    Seconds(0.9f);
    EXPECT_EQ(fake->Count("load banner bottom adaptive"), 1u);
    Seconds(0.2f);
    EXPECT_EQ(fake->Count("load banner bottom adaptive"), 2u);
    EXPECT_TRUE(Logged("Delay reload ads ads banner"));
}

// The whole path over the local stand-in: loads, the presenter, the player closing the ad.
TEST_F(IronSourceManagerTest, LocalStandInRewardedAdThroughThePresenter) {
    StartServices();
    // Writes the ad_impression events counted at the end; without this component the analytics
    // file would hold none.
    GameObject::Create("Analytics").AddComponent<FirebaseManager>();
    Create();
    // Longer than the fixture's load delay of 1 s, so the first ads have arrived.
    Seconds(1.5f);
    LocalAdMediation& sdk = *Services::LocalAds();
    ASSERT_TRUE(sdk.IsRewardedAvailable());
    ads->ShowRewardAds([&] { journal.push_back("success"); }, [&] { journal.push_back("failed"); });
    Frames(1);
    ASSERT_TRUE(sdk.Presenter().IsShowing());
    sdk.Presenter().Close(false);  // closed early: no reward, once no late reward came
    // Long enough for the wait for a late reward to run out and the failure to be reported.
    Seconds(0.6f);
    EXPECT_EQ(journal, (std::vector<std::string>{"failed"}));

    // The first ad is used up, and its successor needs the 1 s load delay again.
    Seconds(1.5f);
    ads->ShowRewardAds([&] { journal.push_back("success"); }, [&] { journal.push_back("failed"); });
    Frames(1);
    sdk.Presenter().Close(true);
    // An earned reward is reported within two frames, with no wait like the one after an early
    // close.
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"failed", "success"}));
    Seconds(1);
    auto events = AttributionEvents();
    // Both shows count as displayed, including the one that was closed early.
    EXPECT_EQ(std::count(events.begin(), events.end(), "af_rewarded_ad_displayed"), 2);
    EXPECT_GE(std::count(events.begin(), events.end(), "af_inters_api_called"), 1);
    // Each impression: analytics and the attribution revenue report.
    auto analytics = AnalyticsEvents();
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "ad_impression"),
              static_cast<long>(sdk.Impressions().size()));
    EXPECT_TRUE(
        Logged("==> Log ads revenue: NetworkName: LocalNetwork - NetworkType: "
               "IronSource - Revenue: 0.002 - Currency: USD - Dictionary: {ad_unit: "
               "local-rewarded_video-1}"));
}

TEST_F(IronSourceManagerTest, AdsNoneMeansNothingIsEverReady) {
    settings.ApplyAdsOption("none");
    StartServices();
    Create();
    Seconds(10, 0.1f);
    EXPECT_FALSE(Services::LocalAds()->IsInterstitialReady());
    EXPECT_FALSE(Services::LocalAds()->IsRewardedAvailable());
    EXPECT_GE(bridge->AdInterRetryAttempt(), 2);
    ads->ShowRewardAds();
    EXPECT_EQ(told.All(), (std::vector<std::string>{"No Ads Available!"}));
}

// How frames come: a headless run's fixed step, or a window's uneven wall-clock frames (each
// at most a tenth of a second, as the frame pacer gives them).
struct FramePattern {
    const char* name;
    std::vector<float> deltas;  // repeated
};

// The player's ad as a window or a headless run shows it: the overlay with its countdown over
// the local stand-in, closed with its close button.
class OverlayRewardTest : public IronSourceManagerTest,
                          public ::testing::WithParamInterface<FramePattern> {
protected:
    void SetUp() override {
        settings.adMediation.autoCloseSeconds = 3;
        StartServices();
        Services::LocalAds()->SetPresenter(std::make_unique<OverlayAdPresenter>(
            OverlayAdPresenter::Art{}, settings.adMediation.autoCloseSeconds));
        Create();
        Seconds(1.5f);
        ASSERT_TRUE(Services::LocalAds()->IsRewardedAvailable());
        ads->ShowRewardAds([&] { journal.push_back("success"); },
                           [&] { journal.push_back("failed"); });
    }
    void Step() {
        const std::vector<float>& deltas = GetParam().deltas;
        engine->Frame(deltas[_next++ % deltas.size()]);
    }
    std::string Countdown() const {
        GameObject* label = ObjectLocator::Find("AdOverlay/Panel/AdCountdown");
        return label ? label->GetComponent<Text>()->GetText() : std::string();
    }
    // Runs frames until the countdown reads `text`; false when it never does.
    bool StepUntil(const std::string& text) {
        for (int i = 0; i < 2000 && Countdown() != text; ++i) Step();
        return Countdown() == text;
    }
    void TapClose() {
        ObjectLocator::Find("AdOverlay/AdClose")->GetComponent<Button>()->Press();
        for (int i = 0; i < 120; ++i) Step();  // past the wait for a late reward
    }

private:
    size_t _next = 0;
};

TEST_P(OverlayRewardTest, ClosedWhileTheCountdownRunsGivesNothing) {
    ASSERT_TRUE(StepUntil("Ad ends in 2"));
    TapClose();
    EXPECT_EQ(journal, (std::vector<std::string>{"failed"}));
    EXPECT_EQ(CountLogged("====> RewardedVideoOnAdRewardedEvent LocalNetwork"), 0u);
    EXPECT_FALSE(Services::LocalAds()->Presenter().IsShowing());
}

TEST_P(OverlayRewardTest, ClosedOnceTheCountdownEndedGivesTheReward) {
    ASSERT_TRUE(StepUntil("Reward earned: close the ad"));
    TapClose();
    EXPECT_EQ(journal, (std::vector<std::string>{"success"}));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, OverlayRewardTest,
    ::testing::Values(FramePattern{"Headless", {1.0f / 60}},
                      FramePattern{"Window", {0.016f, 0.1f, 0.033f, 0.1f, 0.1f, 0.021f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace vb::test
