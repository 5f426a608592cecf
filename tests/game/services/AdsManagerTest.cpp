/*
 * Tests when interstitial ads are requested and what is reported about them, with time advanced by
 * the fixture and SDK events raised by hand. Two paths lead to an ad: a step change, which must
 * wait out an interval of foreground time, and a return to the app, which waits a short delay and
 * ignores that interval. Closing an ad resets the interval timer on both. Flags on the manager and
 * the bridge can suppress a return. The last tests follow events and ad revenue into the log and
 * the attribution file.
 */
#include "game/services/AdsManager.h"

#include "engine/services/LocalAttribution.h"
#include "game/services/FirebaseData.h"
#include "game/services/IronSourceManager.h"
#include "support/CaseName.h"
#include "tests/game/services/FakeAdMediation.h"
#include "tests/game/services/ServicesFixture.h"

namespace vb::test {

// AdsManager and the bridge over a fake ad SDK whose events the test raises itself.
class AdsManagerTest : public ServicesFixture {
protected:
    // The fake is installed before the two components are added, so they come up over it, and the
    // closing frame lets them start before a test body runs.
    AdsManagerTest() {
        StartServices();
        auto owned = std::make_unique<FakeAdMediation>();
        // Ownership moves to Services on the next line; the raw pointer is kept only to script the
        // fake and read its records, and must not be deleted.
        fake = owned.get();
        Services::Install(std::move(owned));
        GameObject& object = GameObject::Create("Services");
        bridge = &object.AddComponent<IronSourceManager>();
        ads = &object.AddComponent<AdsManager>();
        Frames(1);
    }
    // Stands in for the SDK reporting that the ad was closed, which is what releases a waiting
    // callback.
    void CloseInterstitial() { fake->listener.interstitialClosed(AdInfo{}); }
    // The app goes to the background and comes back.
    void LeaveAndReturn() {
        // Both focus changes are sent without a frame between them, so no time passes while the
        // app is away.
        engine->SendAppFocus(false);
        engine->SendAppFocus(true);
    }

    FakeAdMediation* fake = nullptr;
    IronSourceManager* bridge = nullptr;
    AdsManager* ads = nullptr;
};

// One row: the interval set, the time run before the request, and whether the request should count
// as eligible.
struct IntervalCase {
    const char* name;
    int interval;
    float secondsAfterLaunch;
    bool eligible;
};

class AdsIntervalTest : public AdsManagerTest,
                        public ::testing::WithParamInterface<IntervalCase> {};

// The ad is ready in every row, so the interval alone decides. The callback runs exactly once
// either way, and only its moment differs.
TEST_P(AdsIntervalTest, StepTransitionInterstitialNeedsTheIntervalOfForegroundTime) {
    FirebaseData::SetAdsIntervalTime(GetParam().interval);
    fake->interReady = true;
    Seconds(GetParam().secondsAfterLaunch, 0.5f);
    int calls = 0;
    ads->ShowInterAds([&] { ++calls; });
    Frames(1);
    bool requested = fake->interShows == 1;
    EXPECT_EQ(requested, GetParam().eligible);
    EXPECT_EQ(Logged("====> af_sendEvent af_inters_ad_eligible"), GetParam().eligible);
    // Not eligible: the callback runs at once; eligible: only when the ad closes.
    EXPECT_EQ(calls, GetParam().eligible ? 0 : 1);
    // The callback has been held since the request; closing the ad must run it within the same
    // call, since no frame follows before the check.
    if (GetParam().eligible) {
        CloseInterstitial();
        EXPECT_EQ(calls, 1);
    }
}

// With an interval of 25, 24 seconds is refused and 30 is accepted; the exact boundary is not
// pinned. An interval of 0 makes the very first request eligible.
INSTANTIATE_TEST_SUITE_P(Intervals, AdsIntervalTest,
                         ::testing::Values(IntervalCase{"LongBeforeTheInterval", 25, 10, false},
                                           IntervalCase{"JustBeforeTheInterval", 25, 24, false},
                                           IntervalCase{"PastTheInterval", 25, 30, true},
                                           IntervalCase{"NoInterval", 0, 0, true},
                                           IntervalCase{"LongInterval", 60, 45, false}),
                         CaseNamed());

// The timer restarts when the ad closes. A request 20 seconds later is refused, and 6 seconds
// after that, at 26, the next one goes through. The refused request must not restart the timer, or
// the last one would fail too.
TEST_F(AdsManagerTest, AfterAnInterstitialClosesTheNextNeedsAnotherInterval) {
    fake->interReady = true;
    Seconds(30, 0.5f);
    ads->ShowInterAds();
    CloseInterstitial();
    EXPECT_FLOAT_EQ(ads->TimeInter(), 0);
    Seconds(20, 0.5f);
    ads->ShowInterAds();
    EXPECT_EQ(fake->interShows, 1);
    Seconds(6, 0.5f);
    ads->ShowInterAds();
    EXPECT_EQ(fake->interShows, 2);
}

// The third outcome of a request: the interval has passed but no ad is loaded. Here the callback
// runs neither at once nor on a later close, so a caller can't count on it as it can in the other
// two cases. The failed request leaves the timer alone, which is why the one made 2 seconds later
// is eligible again.
TEST_F(AdsManagerTest, NothingReadyDropsTheCallbackAndTheTimerKeepsCounting) {
    Seconds(30, 0.5f);
    bool called = false;
    ads->ShowInterAds([&] { called = true; });
    EXPECT_EQ(fake->interShows, 0);
    EXPECT_GE(fake->Count("load interstitial"), 2u);  // start-up, and this request
    CloseInterstitial();                              // a stray close: nothing waits for it
    EXPECT_FALSE(called);
    // Every later step change is an ad opportunity again, and is reported as one; the first
    // interstitial ready shows at once, without another interval.
    Seconds(2, 0.5f);
    ads->ShowInterAds();
    EXPECT_EQ(CountLogged("====> af_sendEvent af_inters_ad_eligible"), 2u);
    fake->interReady = true;
    ads->ShowInterAds();
    EXPECT_EQ(fake->interShows, 1);
}

// Launch focus comes first so that the loss of focus is a real departure. Frames go on running for
// 30 seconds, yet the timer stays under 1, so it must stop on lost focus and not merely on missing
// frames.
TEST_F(AdsManagerTest, BackgroundTimeDoesNotCountTowardsTheInterval) {
    engine->SendAppFocus(true);
    engine->SendAppFocus(false);
    Seconds(30, 0.5f);
    EXPECT_LT(ads->TimeInter(), 1);
}

// The two checks bracket the delay: nothing at 0.75 seconds after the return, one ad by 0.85. The
// return comes only 2 seconds after launch, so the step interval plainly plays no part, yet
// closing this ad resets the same timer.
TEST_F(AdsManagerTest, LaterReturnShowsTheResumeInterstitialAfterPointEightSeconds) {
    fake->interReady = true;
    engine->SendAppFocus(true);  // launch focus: nothing
    Seconds(2);
    EXPECT_EQ(fake->interShows, 0);
    LeaveAndReturn();
    Seconds(0.75f);
    EXPECT_EQ(fake->interShows, 0);
    Seconds(0.1f);
    EXPECT_EQ(fake->interShows, 1);
    EXPECT_TRUE(Logged("Show ads resume"));
    EXPECT_FALSE(Logged("====> af_sendEvent af_inters_ad_eligible"));  // no interval test
    EXPECT_EQ(fake->paused, (std::vector<bool>{false}));
    Seconds(5);
    CloseInterstitial();
    EXPECT_FLOAT_EQ(ads->TimeInter(), 0);
}

// The services may start after the launch focus was sent (the parameter false), or before
// it: either way the first return shows the resume interstitial, as every later one does.
class FirstReturnTest : public AdsManagerTest, public ::testing::WithParamInterface<bool> {};

// The whole run takes about 5 seconds, so no ad here depends on the step interval. The order
// inside the ad's own visit matters: focus goes and comes back first, then the close event
// arrives, and neither may start another ad. The return after that must show one, which proves
// that the skip was used up and did not linger.
TEST_P(FirstReturnTest, FollowsTheResumeRuleOfEveryLaterReturn) {
    fake->interReady = true;
    if (GetParam()) engine->SendAppFocus(true);
    Seconds(2);
    EXPECT_EQ(fake->interShows, 0) << "the launch shows nothing";
    LeaveAndReturn();
    Seconds(1);
    EXPECT_EQ(fake->interShows, 1) << "the first return";
    LeaveAndReturn();  // the ad's own screen comes and goes
    CloseInterstitial();
    Seconds(1);
    EXPECT_EQ(fake->interShows, 1) << "coming back from the ad shows no other";
    LeaveAndReturn();
    Seconds(1);
    EXPECT_EQ(fake->interShows, 2) << "the second return";
}

INSTANTIATE_TEST_SUITE_P(Launch, FirstReturnTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "LaunchFocusSeen" : "StartedAfterLaunchFocus";
                         });

// Each value names one reason for a return to show no ad. The first two flags live on the bridge,
// the third on the manager.
enum class Skip { BANNER_CLICK, SHOWN_AD, RATING };

class ResumeSkipTest : public AdsManagerTest, public ::testing::WithParamInterface<Skip> {};

// The banner case goes through the SDK listener, so it also proves that a click sets the flag; the
// other two set theirs directly. After the skipped return all three flags must be down, and the
// second return shows the ad.
TEST_P(ResumeSkipTest, EachFlagSkipsOneReturnAndIsCleared) {
    fake->interReady = true;
    engine->SendAppFocus(true);
    switch (GetParam()) {
        case Skip::BANNER_CLICK:
            fake->listener.bannerClicked(AdInfo{});
            EXPECT_TRUE(bridge->_isClickedBanner);
            break;
        case Skip::SHOWN_AD:
            bridge->_isShowingAds = true;
            break;
        case Skip::RATING:
            ads->_isRating = true;
            break;
    }
    LeaveAndReturn();
    Seconds(1);
    EXPECT_EQ(fake->interShows, 0);
    EXPECT_FALSE(bridge->_isClickedBanner);
    EXPECT_FALSE(bridge->_isShowingAds);
    EXPECT_FALSE(ads->_isRating);
    LeaveAndReturn();
    Seconds(1);
    EXPECT_EQ(fake->interShows, 1);
}

INSTANTIATE_TEST_SUITE_P(Flags, ResumeSkipTest,
                         ::testing::Values(Skip::BANNER_CLICK, Skip::SHOWN_AD, Skip::RATING),
                         [](const ::testing::TestParamInfo<Skip>& info) {
                             switch (info.param) {
                                 case Skip::BANNER_CLICK:
                                     return "BannerClick";
                                 case Skip::SHOWN_AD:
                                     return "ShownAd";
                                 case Skip::RATING:
                                     return "Rating";
                             }
                             // None of the listed values gets here; it gives the lambda a result
                             // on every path.
                             return "Unknown";
                         });

// An ad is ready and the app really returns, so the setting alone keeps the count at 0.
TEST_F(AdsManagerTest, ResumeAdsOffShowsNothingOnReturn) {
    FirebaseData::SetIsResumeAds(false);
    fake->interReady = true;
    engine->SendAppFocus(true);
    LeaveAndReturn();
    Seconds(1);
    EXPECT_EQ(fake->interShows, 0);
}

// Covers the three forms: a bare name, one key with its value, and a map. Each is logged in its
// own shape and written as one line of the file, in call order.
TEST_F(AdsManagerTest, PushEventFormsSendAndLog) {
    ads->PushEvent("af_a");
    ads->PushEvent("af_b", "level", "3");
    ads->PushEvent("af_c", {{"k1", "v1"}, {"k2", "v2"}});
    Frames(2);
    EXPECT_TRUE(Logged("====> af_sendEvent af_a"));
    EXPECT_TRUE(Logged("====> af_sendEvent af_b level 3"));
    EXPECT_TRUE(Logged("====> af_sendEvent af_c {k1: v1, k2: v2}"));
    auto lines = JsonLines::ReadAll("attribution.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    // An event without values is stored with an empty object, not null or a missing key, so
    // readers of the file can treat all three lines alike.
    EXPECT_EQ(lines[0]["values"], nlohmann::json::object());
    EXPECT_EQ(lines[1]["values"], (nlohmann::json{{"level", "3"}}));
    EXPECT_EQ(lines[2]["event"], "af_c");
    EXPECT_EQ(lines[2]["host"], settings.attribution.hostName);
}

// Whole amounts are logged without decimals, so 2 reads as "2", and an empty dictionary leaves
// nothing after its label, not even braces. In the file the revenue stays a number, and the extra
// values sit beneath it under their own keys.
TEST_F(AdsManagerTest, AdRevenueGoesToAttributionAndTheLog) {
    ads->LogAdRevenue("NetA", MediationNetwork::IRON_SOURCE, 0.0125, "USD", {{"ad_unit", "u1"}});
    ads->LogAdRevenue("NetB", MediationNetwork::CUSTOM, 2, "USD", {});
    Frames(1);
    EXPECT_TRUE(
        Logged("==> Log ads revenue: NetworkName: NetA - NetworkType: IronSource - "
               "Revenue: 0.0125 - Currency: USD - Dictionary: {ad_unit: u1}"));
    EXPECT_TRUE(
        Logged("==> Log ads revenue: NetworkName: NetB - NetworkType: Custom - "
               "Revenue: 2 - Currency: USD - Dictionary: "));
    auto lines = JsonLines::ReadAll("attribution.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["ad_revenue"]["revenue"], 0.0125);
    EXPECT_EQ(lines[0]["ad_revenue"]["values"]["ad_unit"], "u1");
    EXPECT_TRUE(Services::LocalAttributionSdk()->IsAdRevenueStarted());
}

}  // namespace vb::test
