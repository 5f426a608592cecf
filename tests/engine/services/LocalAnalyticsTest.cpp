/*
 * Runs the local analytics and remote-config service against a temporary data directory, with
 * engine frames driving its delayed callbacks. Events go straight to a file the tests read back,
 * while remote values pass from a JSON file through a fetch and then an activation before they can
 * be read. Static state, the data directory and the clock, is shared with other tests, so it is
 * set again afterwards. The last test checks value conversions alone, with no engine.
 */
#include "engine/services/LocalAnalytics.h"

#include <fstream>

#include "engine/core/LocalClock.h"
#include "engine/core/Time.h"
#include "engine/services/JsonLines.h"
#include "engine/services/ServiceQueue.h"
#include "engine/storage/AppPaths.h"
#include "support/EngineFixture.h"
#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

class LocalAnalyticsTest : public EngineFixture {
protected:
    LocalAnalyticsTest() {
        // Must precede building any LocalAnalytics: activated values cached in this directory are
        // readable from a new instance without a fetch.
        AppPaths::SetDataDir(dir.Path().string());
        queue.Attach(*engine);
        settings.fetchDelay = 0.1f;
        settings.dependencyDelay = 0.1f;
        settings.serverValues = {{"ads_interval", 25}, {"resume_ads", true}};
    }
    ~LocalAnalyticsTest() override { AppPaths::SetDataDir(""); }
    void WriteRemote(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a fetch reads it. A second call replaces the earlier text.
        std::ofstream(dir.Path() / LocalAnalytics::REMOTE_FILE) << text;
    }
    // Fetches and activates, as the game does, and runs the frames it takes.
    void FetchAndActivate(LocalAnalytics& sdk) {
        // Activation follows a failed fetch too. The callback holds references to sdk and the
        // fixture, so both must live through the 0.5 seconds below, which outlast the 0.1 second
        // fetch delay.
        sdk.FetchRemoteConfig(0, [&](const RemoteFetchInfo& info) {
            lastStatus = info.status;
            sdk.ActivateRemoteConfig([](bool) {});
        });
        Seconds(0.5f);
    }

    TempDir dir;
    LogCapture logs;
    ServiceQueue queue;
    ServiceSettings::AnalyticsSettings settings;
    // Not reset between fetches: after a second one it still holds the first result unless the
    // callback ran again.
    RemoteFetchInfo::Status lastStatus = RemoteFetchInfo::Status::PENDING;
};

TEST_F(LocalAnalyticsTest, EventsAreAppendedOneObjectALineWithTypedParametersInOrder) {
    LocalAnalytics sdk(queue, settings);
    sdk.LogEvent("plain");
    // The keys z, a, m are out of alphabetical order, so sorted output would fail the check below.
    sdk.LogEvent("typed", {{"z", std::string("text")}, {"a", int64_t{3}}, {"m", 0.5}});
    sdk.SetUserProperty("tier", "gold");
    std::ifstream in(dir.Path() / LocalAnalytics::EVENTS_FILE);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(R"("event":"plain","params":{})"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(R"("params":{"z":"text","a":3,"m":0.5})"), std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find(R"("user_property":"tier","value":"gold")"), std::string::npos);
}

TEST_F(LocalAnalyticsTest, DependencyCheckEndsInALaterFrame) {
    // Set before the service is built from these settings.
    settings.dependenciesAvailable = false;
    LocalAnalytics sdk(queue, settings);
    std::optional<DependencyStatus> status;
    sdk.CheckDependencies([&](DependencyStatus s) { status = s; });
    Frames(1);
    EXPECT_FALSE(status);
    Seconds(0.2f);
    EXPECT_EQ(status, DependencyStatus::UNAVAILABLE_MISSING);
}

TEST_F(LocalAnalyticsTest, RemoteFileOverridesTheServerValuesKeyByKey) {
    // Replaces ads_interval 25 with 45.9 and adds extra; resume_ads is absent here, so it keeps
    // the server's true.
    WriteRemote(R"({"ads_interval": 45.9, "extra": "x"})");
    LocalAnalytics sdk(queue, settings);
    sdk.SetRemoteDefaults({{"draw_theme", RemoteValue(1, RemoteValue::Source::DEFAULT)}});
    // Server values don't count until fetched and activated, so the source is still STATIC.
    EXPECT_EQ(sdk.GetRemoteValue("ads_interval").GetSource(), RemoteValue::Source::STATIC);
    FetchAndActivate(sdk);
    EXPECT_EQ(lastStatus, RemoteFetchInfo::Status::SUCCESS);
    EXPECT_DOUBLE_EQ(sdk.GetRemoteValue("ads_interval").DoubleValue(), 45.9);
    EXPECT_TRUE(sdk.GetRemoteValue("resume_ads").BooleanValue());
    EXPECT_EQ(sdk.GetRemoteValue("extra").StringValue(), "x");
    EXPECT_EQ(sdk.GetRemoteValue("draw_theme").LongValue(), 1);
    // A key nobody provides reads as the SDK's static zero values.
    EXPECT_EQ(sdk.GetRemoteValue("missing").LongValue(), 0);
    EXPECT_FALSE(sdk.GetRemoteValue("missing").BooleanValue());
}

TEST_F(LocalAnalyticsTest, MalformedRemoteFileFailsTheFetchAndKeepsTheValues) {
    WriteRemote(R"({"ads_interval": 40})");
    {
        LocalAnalytics sdk(queue, settings);
        FetchAndActivate(sdk);
        WriteRemote("{ not json");
        FetchAndActivate(sdk);
        EXPECT_EQ(lastStatus, RemoteFetchInfo::Status::FAILURE);
        // The value stays 40 from the first fetch rather than falling back to the server's 25.
        EXPECT_EQ(sdk.GetRemoteValue("ads_interval").LongValue(), 40);
        EXPECT_EQ(logs.Lines().back(),
                  "remote_config.json: not a JSON object; ignored, the values fetched before stay");
    }
    // The activated values outlive the run, as the SDK's device cache does.
    LocalAnalytics next(queue, settings);
    EXPECT_EQ(next.GetRemoteValue("ads_interval").LongValue(), 40);
    EXPECT_EQ(next.GetRemoteValue("ads_interval").GetSource(), RemoteValue::Source::REMOTE);
}

TEST_F(LocalAnalyticsTest, DeeplyNestedRemoteFileAndCacheAreRefusedAndTheGameStarts) {
    // The brackets balance, so the refusal must come from the nesting depth, not from broken
    // syntax.
    const std::string deep =
        R"({"ads_interval": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::ofstream(dir.Path() / LocalAnalytics::CACHE_FILE) << deep;
    WriteRemote(deep);
    LocalAnalytics sdk(queue, settings);
    EXPECT_EQ(sdk.GetRemoteValue("ads_interval").GetSource(), RemoteValue::Source::STATIC);
    FetchAndActivate(sdk);
    EXPECT_EQ(lastStatus, RemoteFetchInfo::Status::FAILURE);
    WriteRemote(R"({"ads_interval": 30})");
    FetchAndActivate(sdk);
    EXPECT_EQ(sdk.GetRemoteValue("ads_interval").LongValue(), 30) << "a sound file is read again";
}

TEST_F(LocalAnalyticsTest, AFixedStepRunStampsItsFetchesFromTheEngineClock) {
    constexpr int64_t START = 1767261600;
    LocalClock::UseFixedStart(START);
    LocalAnalytics sdk(queue, settings);
    // Moves engine time off zero, so a stamp made of START alone would not match.
    Seconds(2);
    RemoteFetchInfo info;
    double fetchedAt = 0;
    sdk.FetchRemoteConfig(0, [&](const RemoteFetchInfo& got) {
        info = got;
        // Sampled inside the callback because the clock runs on through the rest of the 0.5
        // seconds.
        fetchedAt = Time::UnscaledTimePrecise();
    });
    Seconds(0.5f);
    // Comes before the ASSERT, which returns from the test on failure and would leave the fixed
    // clock on for later tests.
    LocalClock::UseSystemClock();
    ASSERT_EQ(info.status, RemoteFetchInfo::Status::SUCCESS);
    // Seconds become whole milliseconds: 2.125 would add 2125 to START * 1000.
    EXPECT_EQ(info.fetchTimeMs, START * 1000 + static_cast<int64_t>(fetchedAt * 1000.0));
}

TEST(RemoteValueTest, ReadsNumbersFlagsAndText) {
    using S = RemoteValue::Source;
    EXPECT_EQ(RemoteValue(45.9, S::REMOTE).LongValue(), 45);
    // Truncates toward zero; rounding down would give -4.
    EXPECT_EQ(RemoteValue(-3.7, S::REMOTE).LongValue(), -3);
    EXPECT_EQ(RemoteValue("12.5", S::REMOTE).DoubleValue(), 12.5);
    // Trailing letters void the whole number, so the result is 0 and not 12.
    EXPECT_EQ(RemoteValue("12abc", S::REMOTE).DoubleValue(), 0);
    // 1e30 doesn't fit in 64 bits, and casting it directly would be undefined, so the result is
    // capped.
    EXPECT_EQ(RemoteValue(1e30, S::REMOTE).LongValue(), int64_t{9000000000000000000});
    EXPECT_TRUE(RemoteValue("TRUE", S::REMOTE).BooleanValue());
    EXPECT_FALSE(RemoteValue("no", S::REMOTE).BooleanValue());
    EXPECT_TRUE(RemoteValue(2, S::REMOTE).BooleanValue());
    EXPECT_EQ(RemoteValue(true, S::REMOTE).StringValue(), "true");
}

}  // namespace vb::test
