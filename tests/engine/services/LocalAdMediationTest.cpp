/*
 * Drives a LocalAdMediation through a ServiceQueue that the engine's frames pump, and checks which
 * events reach the listener, in what order and when. Make() builds the SDK with known delays,
 * fills in the listener, starts it and requests an interstitial and a banner. The tests then move
 * time on with Frames() or Seconds(), act on the SDK or its presenter, and compare the journal. A
 * call's events are journalled only by a later frame, so a test has to step before it looks. Tests
 * that need other settings or no listener build an SDK of their own on the same queue.
 */
#include "engine/services/LocalAdMediation.h"

#include "engine/services/ServiceQueue.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace vb::test {

// The stand-in with a listener that writes every event it receives into a journal.
class LocalAdMediationTest : public EngineFixture {
protected:
    // The queue must be attached before anything is expected to happen: a detached queue keeps its
    // tasks and never runs them.
    LocalAdMediationTest() { queue.Attach(*engine); }
    // Starts immediately and loads after one second, so tests can stop on either side of that
    // moment. Ads do not close by themselves here; tests end them with Presenter().Close(). No
    // frame runs inside Make(), so the journal is still empty when it returns.
    LocalAdMediation& Make(bool available = true) {
        ServiceSettings::AdMediationSettings s;
        s.initDelay = 0;
        s.loadDelay = 1;
        s.autoCloseSeconds = -1;
        s.impressionRevenue = 0.004;
        s.adsAvailable = available;
        sdk = std::make_unique<LocalAdMediation>(queue, s);
        AdMediationListener l;
        l.sdkInitializationCompleted = [this] { journal.push_back("init"); };
        l.interstitialReady = [this](const AdInfo&) { journal.push_back("inter ready"); };
        // The code becomes part of the entry, so a test can tell one load error from another, as
        // in "inter failed 509".
        l.interstitialLoadFailed = [this](const AdError& e) {
            journal.push_back("inter failed " + std::to_string(e.code));
        };
        l.interstitialOpened = [this](const AdInfo&) { journal.push_back("inter opened"); };
        l.interstitialClosed = [this](const AdInfo&) { journal.push_back("inter closed"); };
        l.interstitialShowFailed = [this](const AdError&, const AdInfo&) {
            journal.push_back("inter show failed");
        };
        l.rewardedAvailable = [this](const AdInfo&) { journal.push_back("rewarded available"); };
        l.rewardedOpened = [this](const AdInfo&) { journal.push_back("rewarded opened"); };
        l.rewardedRewarded = [this](const AdInfo&) { journal.push_back("rewarded"); };
        l.rewardedClosed = [this](const AdInfo&) { journal.push_back("rewarded closed"); };
        l.bannerLoaded = [this](const AdInfo&) { journal.push_back("banner loaded"); };
        l.bannerLoadFailed = [this](const AdError&) { journal.push_back("banner failed"); };
        l.bannerClicked = [this](const AdInfo&) { journal.push_back("banner clicked"); };
        l.bannerLeftApplication = [this](const AdInfo&) { journal.push_back("banner left"); };
        l.impressionDataReady = [this](const ImpressionData& d) {
            journal.push_back("impression " + d.adUnit);
        };
        sdk->SetListener(l);
        sdk->Init("test-key");
        // Both loads are requested before the start has been reported, so they must survive the
        // wait. No rewarded ad is requested, yet one becomes available.
        sdk->LoadInterstitial();
        sdk->LoadBanner(BannerSize::SMART, BannerPosition::BOTTOM, true);
        return *sdk;
    }
    bool Has(const std::string& entry) const {
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    }

    // Declared before sdk and therefore destroyed after it.
    ServiceQueue queue;
    std::unique_ptr<LocalAdMediation> sdk;
    std::vector<std::string> journal;
};

TEST_F(LocalAdMediationTest, StartsAsynchronouslyAndLoadsAfterTheDelay) {
    LocalAdMediation& ads = Make();
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"init"}));
    // 0.9 seconds falls short of the one second load delay; the 0.2 that follow bring the total
    // past 1.1.
    Seconds(0.9f);
    EXPECT_FALSE(ads.IsInterstitialReady());
    Seconds(0.2f);
    EXPECT_TRUE(ads.IsInterstitialReady());
    EXPECT_TRUE(ads.IsRewardedAvailable());
    EXPECT_TRUE(ads.IsBannerVisible());
    EXPECT_TRUE(Has("inter ready") && Has("rewarded available") && Has("banner loaded"));
}

TEST_F(LocalAdMediationTest, UnavailableAdsFailEveryLoad) {
    LocalAdMediation& ads = Make(false);
    Seconds(2);
    EXPECT_FALSE(ads.IsInterstitialReady());
    EXPECT_FALSE(ads.IsRewardedAvailable());
    EXPECT_TRUE(Has("inter failed 509"));
    EXPECT_TRUE(Has("banner failed"));
    // Showing with nothing loaded answers with a failure event a frame later, and the presenter
    // never opens.
    ads.ShowInterstitial();
    Frames(1);
    EXPECT_TRUE(Has("inter show failed"));
    EXPECT_FALSE(ads.Presenter().IsShowing());
}

TEST_F(LocalAdMediationTest, InterstitialShowsThroughThePresenterAndEarnsAnImpression) {
    LocalAdMediation& ads = Make();
    Seconds(1.5f);
    // Drops the start and load entries so that the exact comparison below sees only what showing
    // the ad causes.
    journal.clear();
    ads.ShowInterstitial();
    EXPECT_FALSE(ads.Presenter().IsShowing());  // the SDK opens it in a later frame
    Frames(1);
    EXPECT_TRUE(ads.Presenter().IsShowing());
    EXPECT_EQ(journal, (std::vector<std::string>{"inter opened", "impression interstitial"}));
    // Closing takes effect in the presenter first; the listener hears of it through the queue,
    // hence the check before and after the frame.
    ads.Presenter().Close(true);
    EXPECT_FALSE(Has("inter closed"));
    Frames(1);
    EXPECT_TRUE(Has("inter closed"));
    EXPECT_FALSE(ads.IsInterstitialReady());          // shown once; the game loads the next
    EXPECT_DOUBLE_EQ(ads.TotalRevenue(), 0.004 * 2);  // the banner and the interstitial
}

// rewardFirst goes to SetRewardBeforeClose() and watched to Presenter().Close(); expected is the
// whole journal one frame after the close, so an extra event fails the case too.
struct RewardedCase {
    const char* name;
    bool rewardFirst;
    bool watched;
    std::vector<std::string> expected;
};

class LocalRewardedTest : public LocalAdMediationTest,
                          public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(LocalRewardedTest, WatchedAdsRewardInTheSetOrderAndEarlyClosesDoNot) {
    LocalAdMediation& ads = Make();
    ads.SetRewardBeforeClose(GetParam().rewardFirst);
    Seconds(1.5f);
    ads.ShowRewarded();
    Frames(1);
    // Cleared after the ad has opened, leaving only the events of the close.
    journal.clear();
    ads.Presenter().Close(GetParam().watched);
    Frames(1);
    EXPECT_EQ(journal, GetParam().expected);
    // Longer than the one second load delay. The test makes no load call, so the next rewarded ad
    // comes from the SDK itself, unlike an interstitial.
    Seconds(1.5f);
    EXPECT_TRUE(ads.IsRewardedAvailable());  // loaded again
}

// The order setting matters only for a watched ad: ClosedEarly asks for the reward first and still
// gets nothing but the close.
INSTANTIATE_TEST_SUITE_P(
    Orders, LocalRewardedTest,
    ::testing::Values(
        RewardedCase{"WatchedRewardFirst", true, true, {"rewarded", "rewarded closed"}},
        RewardedCase{"WatchedCloseFirst", false, true, {"rewarded closed", "rewarded"}},
        RewardedCase{"ClosedEarly", true, false, {"rewarded closed"}}),
    CaseNamed());

TEST_F(LocalAdMediationTest, HeadlessPresenterClosesItselfWhenSet) {
    ServiceSettings::AdMediationSettings s;
    s.initDelay = 0;
    s.loadDelay = 0.1f;
    s.autoCloseSeconds = 2;
    LocalAdMediation ads(queue, s);
    int closes = 0;
    AdMediationListener l;
    l.interstitialClosed = [&](const AdInfo&) { ++closes; };
    ads.SetListener(l);
    ads.Init("k");
    ads.LoadInterstitial();
    Seconds(0.5f);
    ads.ShowInterstitial();
    // The ad opens a frame after the call and closes after two seconds, so 1.9 seconds is too
    // early and 2.1 is enough.
    Seconds(1.9f);
    EXPECT_EQ(closes, 0);
    Seconds(0.2f);
    EXPECT_EQ(closes, 1);
}

TEST_F(LocalAdMediationTest, EventsWithNoHandlerAreDropped) {
    ServiceSettings::AdMediationSettings s;
    s.initDelay = 0;
    s.loadDelay = 0.1f;
    s.autoCloseSeconds = 0;
    LocalAdMediation ads(queue, s);  // no listener at all
    ads.Init("k");
    ads.LoadInterstitial();
    ads.LoadBanner(BannerSize::SMART, BannerPosition::BOTTOM, true);
    Seconds(0.5f);
    ads.ShowInterstitial();
    ads.ClickBanner();
    Seconds(0.5f);
    EXPECT_EQ(ads.Impressions().size(), 2u);  // banner and interstitial still counted
    // An event without a handler must still leave the queue, or it would pile up there.
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST_F(LocalAdMediationTest, BannerClickLeavesTheApplication) {
    LocalAdMediation& ads = Make();
    Seconds(1.5f);
    journal.clear();
    ads.ClickBanner();
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"banner clicked", "banner left"}));
}

TEST_F(LocalAdMediationTest, NoApplicationKeyNoStart) {
    ServiceSettings::AdMediationSettings s;
    LocalAdMediation ads(queue, s);
    ads.Init("");
    Seconds(1);
    EXPECT_FALSE(ads.IsInitialized());
}

}  // namespace vb::test
