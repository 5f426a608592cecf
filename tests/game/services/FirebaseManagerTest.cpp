#include "game/services/FirebaseManager.h"

#include "engine/services/LocalAnalytics.h"
#include "game/services/FirebaseData.h"
#include "support/CaseName.h"
#include "tests/game/services/ServicesFixture.h"

namespace vb::test {

class FirebaseManagerTest : public ServicesFixture {
protected:
    FirebaseManager& Create() {
        GameObject& object = GameObject::Create("Services");
        object.AddComponent<FirebaseData>();
        return object.AddComponent<FirebaseManager>();
    }
    // The fields are given by position. The unit name and format come back as ad_unit_name and
    // ad_format in the logged line, while id-7 is not among the six parameters.
    static ImpressionData Impression(const std::string& network, double revenue) {
        return {network, "id-7", "Inter Main", "interstitial", revenue, true};
    }
};

TEST_F(FirebaseManagerTest, EventsBeforeReadyAreReplayedOnceInOrderAfterTheInitEvent) {
    StartServices();
    FirebaseManager& manager = Create();
    manager.LogEvent("completed_acne");
    manager.LogEvent(Impression("NetA", 0.25));
    manager.LogEvent("completed_cream");
    Frames(1);  // first frame: the dependency check starts, the SDK is not ready yet
    manager.LogEvent("completed_wash");
    EXPECT_FALSE(manager.IsReady());
    EXPECT_TRUE(AnalyticsEvents().empty());

    Seconds(1);
    ASSERT_TRUE(manager.IsReady());
    manager.LogEvent("completed_shave");
    Seconds(2);
    // Named events keep their order, but the impression raised second comes out after
    // completed_wash, raised fourth: waiting impressions follow the waiting named events.
    // completed_shave, logged once ready, goes behind the whole replay.
    EXPECT_EQ(
        AnalyticsEvents(),
        (std::vector<std::string>{"init_firebase_successfully", "completed_acne", "completed_cream",
                                  "completed_wash", "ad_impression", "completed_shave"}));
    EXPECT_EQ(CountLogged("====> Firebase LogEvent: completed_acne"), 1u);
}

TEST_F(FirebaseManagerTest, ImpressionCarriesItsSixParametersInOrder) {
    StartServices();
    FirebaseManager& manager = Create();
    Seconds(1);
    manager.LogEvent(Impression("NetB", 0.0125));
    manager.LogEvent(ImpressionData{});  // an empty record logs nothing
    auto lines = JsonLines::ReadAll(LocalAnalytics::EVENTS_FILE);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "ad_impression");
    // Parsed back into an unordered object: compare the text for the order.
    std::ifstream in(dir.Path() / LocalAnalytics::EVENTS_FILE);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_NE(second.find(R"("params":{"ad_platform":"ironSource","ad_source":"NetB",)"
                          R"("ad_unit_name":"Inter Main","ad_format":"interstitial",)"
                          R"("currency":"USD","value":0.0125})"),
              std::string::npos)
        << second;
}

TEST_F(FirebaseManagerTest, UnavailableDependenciesKeepEverythingQueued) {
    settings.analytics.dependenciesAvailable = false;
    StartServices();
    FirebaseManager& manager = Create();
    manager.LogEvent("completed_acne");
    // Three seconds is well past the 0.5 s and 0.25 s delays of the fixture, so the empty log is
    // not a matter of stopping too early.
    Seconds(3);
    EXPECT_FALSE(manager.IsReady());
    EXPECT_TRUE(AnalyticsEvents().empty());
    EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: UnavailableMissing"));
    // No key means that not even a default was written: the copy from remote to stored values did
    // not run.
    EXPECT_FALSE(Prefs::HasKey(FirebaseData::ADS_INTERVAL));
}

// One remote file and what the getters must return after it was fetched. The member file holds the
// JSON text itself, not a path.
struct RemoteCase {
    const char* name;
    const char* file;
    int interval;
    bool resume;
    bool rating;
};

class FirebaseRemoteTest : public FirebaseManagerTest,
                           public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(FirebaseRemoteTest, RemoteValuesAreCopiedTruncatedTowardZero) {
    WriteDataFile("remote_config.json", GetParam().file);
    StartServices();
    Create();
    Seconds(3);
    // Truncation drops the fraction on either side of zero: 45.9 gives 45 and -3.7 gives -3, where
    // rounding down would give -4.
    EXPECT_EQ(FirebaseData::AdsIntervalTime(), GetParam().interval);
    EXPECT_EQ(FirebaseData::IsResumeAds(), GetParam().resume);
    EXPECT_EQ(FirebaseData::IsRating(), GetParam().rating);
    EXPECT_TRUE(
        Logged("Get remote Ads interval time success: " + std::to_string(GetParam().interval)));
    EXPECT_TRUE(Logged(std::string("Get remote Resume ads success: ") +
                       (GetParam().resume ? "True" : "False")));
    EXPECT_TRUE(Logged("Fetching data..."));
    EXPECT_TRUE(Logged("==========> Get Remote Config"));
}

// NegativeInterval and ZeroInterval leave out both flags, which then read as their default, true.
// LooseTypes shows the conversions: the string "true" counts as true and the number 0 as false. An
// interval of 0 is a served value and replaces the default 25.
INSTANTIATE_TEST_SUITE_P(
    Values, FirebaseRemoteTest,
    ::testing::Values(
        RemoteCase{"EveryValue",
                   R"({"ads_interval":45.9,"resume_ads":false,"enable_rating":false})", 45, false,
                   false},
        RemoteCase{"NegativeInterval", R"({"ads_interval":-3.7})", -3, true, true},
        RemoteCase{"LooseTypes", R"({"ads_interval":12.9,"resume_ads":"true","enable_rating":0})",
                   12, true, false},
        RemoteCase{"ZeroInterval", R"({"ads_interval":0})", 0, true, true}),
    CaseNamed());

TEST_F(FirebaseManagerTest, MalformedRemoteFileIsLoggedAndTheStoredValuesStay) {
    WriteDataFile("remote_config.json", R"({"ads_interval":45.9,"resume_ads":false})");
    StartServices();
    Create();
    Seconds(3);
    // 45 differs from the default 25, so finding it again after the relaunch shows that it came
    // from storage.
    ASSERT_EQ(FirebaseData::AdsIntervalTime(), 45);

    // The next launch finds a broken file: the fetch fails, the values fetched before serve.
    WriteDataFile("remote_config.json", R"({"ads_interval": 12,)");
    Relaunch();
    Create();
    Seconds(3);
    EXPECT_TRUE(
        Logged("remote_config.json: not a JSON object; ignored, the values fetched "
               "before stay"));
    EXPECT_TRUE(Logged("Fetch failed for unknown reason"));
    EXPECT_EQ(FirebaseData::AdsIntervalTime(), 45);
    EXPECT_FALSE(FirebaseData::IsResumeAds());
}

// No services are started here: the getters work from the stored settings, and with nothing stored
// they give 25, true and true.
TEST_F(FirebaseManagerTest, StoredValuesRuleUntilTheFirstCopyAndDefaultsBeforeThat) {
    EXPECT_EQ(FirebaseData::AdsIntervalTime(), 25);
    EXPECT_TRUE(FirebaseData::IsResumeAds());
    EXPECT_TRUE(FirebaseData::IsRating());
    Prefs::SetInt(FirebaseData::RESUME_ADS, 2);  // only 1 reads as true
    EXPECT_FALSE(FirebaseData::IsResumeAds());
}

// A fetch that fails serves nothing: the defaults, or what an earlier good fetch stored, stay.
// Copied as they came (0 and false), interstitials would show at every step change and the
// rating offer would never come.
class FailedFetchTest : public FirebaseManagerTest,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedFetchTest, OnAFirstLaunchKeepsTheDefaults) {
    settings.analytics.fetchOutcome = GetParam();
    StartServices();
    Create();
    Seconds(3);
    EXPECT_TRUE(Logged("==========> Get Remote Config"));
    EXPECT_EQ(FirebaseData::AdsIntervalTime(), 25);
    EXPECT_TRUE(FirebaseData::IsResumeAds());
    EXPECT_TRUE(FirebaseData::IsRating());
    EXPECT_FALSE(Prefs::HasKey(FirebaseData::ADS_INTERVAL));
    EXPECT_TRUE(Logged("Remote ads_interval not served; the stored value stays: 25"));
}

TEST_P(FailedFetchTest, OnALaterLaunchKeepsTheLastGoodValues) {
    WriteDataFile("remote_config.json",
                  R"({"ads_interval":45.9,"resume_ads":false,"enable_rating":false})");
    StartServices();
    Create();
    Seconds(3);
    ASSERT_EQ(FirebaseData::AdsIntervalTime(), 45);

    // Settings reach the services at StartServices, which Relaunch calls, so the outcome changes
    // for the second run while the first fetched normally.
    settings.analytics.fetchOutcome = GetParam();
    Relaunch();
    Create();
    Seconds(3);
    EXPECT_EQ(FirebaseData::AdsIntervalTime(), 45);
    EXPECT_FALSE(FirebaseData::IsResumeAds());
    EXPECT_FALSE(FirebaseData::IsRating());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FailedFetchTest, ::testing::Values("fail", "throttle"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(FirebaseManagerTest, AThrottledFetchLogsWhenTheThrottlingEnds) {
    settings.analytics.fetchOutcome = "throttle";
    StartServices();
    Create();
    Seconds(3);
    bool throttled = std::any_of(logs.Lines().begin(), logs.Lines().end(), [](const auto& l) {
        // rfind with position 0 matches at the start of the line alone, leaving the end time that
        // follows open.
        return l.rfind("Fetch throttled until ", 0) == 0;
    });
    EXPECT_TRUE(throttled);
}

TEST_F(FirebaseManagerTest, AKeyTheServerLeavesOutKeepsItsStoredValue) {
    // False is the opposite of the default, so the check below can tell a kept value from a
    // fallback.
    FirebaseData::SetIsRating(false);
    settings.analytics.serverValues = {{"ads_interval", 40}, {"resume_ads", true}};
    StartServices();
    Create();
    Seconds(3);
    EXPECT_EQ(FirebaseData::AdsIntervalTime(), 40);
    EXPECT_TRUE(FirebaseData::IsResumeAds());
    EXPECT_FALSE(FirebaseData::IsRating());
    EXPECT_TRUE(Logged("Remote enable_rating not served; the stored value stays: False"));
}

TEST_F(FirebaseManagerTest, PlayTimeMilestonesFireOncePerLaunch) {
    StartServices();
    Create();
    constexpr float HALF = 0.5f;
    // 119 s in half-second frames ends one second short of the first milestone at 120 s.
    Seconds(119, HALF);
    auto sessions = [] {
        std::vector<std::string> found;
        for (const auto& e : AnalyticsEvents())
            if (e.rfind("session_", 0) == 0) found.push_back(e);
        return found;
    };
    EXPECT_TRUE(sessions().empty());
    Seconds(2, HALF);
    EXPECT_EQ(sessions(), (std::vector<std::string>{"session_2m"}));
    // 121 s and 1860 s make 1981 s, about 33 minutes, past the last milestone at 30. session_2m
    // still appears once.
    Seconds(31 * 60, HALF);
    EXPECT_EQ(sessions(), (std::vector<std::string>{"session_2m", "session_5m", "session_10m",
                                                    "session_15m", "session_20m", "session_30m"}));
}

TEST_F(FirebaseManagerTest, SessionTimeoutAndDrawThemeDefault) {
    StartServices();
    Create();
    Seconds(3);
    LocalAnalytics* sdk = Services::LocalAnalyticsSdk();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->SessionTimeout(), 30 * 60);
    // No remote file or server value names draw_theme here, so the 1 is the default known to the
    // SDK.
    EXPECT_EQ(sdk->GetRemoteValue("draw_theme").LongValue(), 1);
}

}  // namespace vb::test
