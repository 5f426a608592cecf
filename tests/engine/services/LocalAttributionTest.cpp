/*
 * Checks an attribution service and a crash reporter by reading back the JSON lines they write.
 * The fixture points AppPaths at its own temporary folder and attaches the queue to the engine, so
 * events leave the queue only as a test advances engine time.
 */
#include "engine/services/LocalAttribution.h"

#include "engine/services/JsonLines.h"
#include "engine/services/LocalCrashReporter.h"
#include "engine/services/ServiceQueue.h"
#include "engine/storage/AppPaths.h"
#include "support/EngineFixture.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

class LocalAttributionTest : public EngineFixture {
protected:
    LocalAttributionTest() {
        AppPaths::SetDataDir(dir.Path().string());
        queue.Attach(*engine);
    }
    // This body runs before dir is destroyed, so the path is reset while the folder still exists.
    ~LocalAttributionTest() override { AppPaths::SetDataDir(""); }
    TempDir dir;
    ServiceQueue queue;
};

TEST_F(LocalAttributionTest, EventsBeforeTheStartWaitAndGoOutInOrder) {
    LocalAttribution sdk(queue, 0.5f);
    sdk.SetHost("", "attr.example.org");
    sdk.Start("dev-key");
    sdk.SendEvent("first", {});
    sdk.LogAdRevenue("Net", MediationNetwork::IRON_SOURCE, 0.01, "USD", {{"ad_unit", "u"}});
    EXPECT_TRUE(JsonLines::ReadAll(LocalAttribution::FILE).empty());
    // 0.6 s passes the 0.5 given to the constructor, so both waiting events are written before
    // "after" is sent.
    Seconds(0.6f);
    sdk.SendEvent("after", {{"k", "v"}});
    auto lines = JsonLines::ReadAll(LocalAttribution::FILE);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "first");
    EXPECT_EQ(lines[1]["ad_revenue"]["mediation"], "IronSource");
    EXPECT_EQ(lines[2]["values"]["k"], "v");
    EXPECT_EQ(lines[2]["host"], "attr.example.org");
    for (const auto& line : lines) EXPECT_EQ(line.dump().find("dev-key"), std::string::npos);
}

TEST_F(LocalAttributionTest, CrashReportsCarryTheLatestBreadcrumbs) {
    // With room for 2 breadcrumbs, the third pushes out "one"; the rest stay oldest first.
    LocalCrashReporter reporter(2);
    reporter.LeaveBreadcrumb("one");
    reporter.LeaveBreadcrumb("two");
    reporter.LeaveBreadcrumb("three");
    reporter.Notify("InvalidOperation", "bad state");
    auto lines = JsonLines::ReadAll(LocalCrashReporter::FILE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["message"], "bad state");
    EXPECT_EQ(lines[0]["error_class"], "InvalidOperation");
    EXPECT_EQ(lines[0]["breadcrumbs"], (nlohmann::json{"two", "three"}));
}

}  // namespace vb::test
