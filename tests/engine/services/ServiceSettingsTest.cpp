/*
 * Exercises the loading of Settings/services.json with real files in temporary folders and a
 * captured log, so that complaints can be compared word for word. Load and Parse hand back a
 * usable settings object and log what they could not take, while Check returns its findings as
 * lines and leaves the log empty. ApplyAdsOption then changes an object that was already parsed. A
 * default-constructed ServiceSettings is the reference for fields that were absent or refused.
 */
#include "engine/services/ServiceSettings.h"

#include <fstream>

#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempDir.h"

namespace vb {

TEST(ServiceSettingsTest, MissingFileGivesPlaceholdersAndOneLogLine) {
    TempDir root;
    // The capture has to exist before Load runs, since it only collects lines logged during its
    // lifetime.
    LogCapture logs;
    ServiceSettings settings = ServiceSettings::Load(root.Path());
    EXPECT_EQ(logs.Lines(), (std::vector<std::string>{
                                "Settings/services.json: not found; the services use placeholder "
                                "settings"}));
    EXPECT_EQ(settings.adMediation.appKey, ServiceSettings{}.adMediation.appKey);
    EXPECT_NE(settings.adMediation.appKey.find("placeholder"), std::string::npos);
    EXPECT_NE(settings.attribution.devKey.find("placeholder"), std::string::npos);
    EXPECT_TRUE(settings.adMediation.adsAvailable);
}

TEST(ServiceSettingsTest, FileOverridesWhatItGivesAndWrongFieldsKeepTheirDefaults) {
    TempDir root;
    std::filesystem::create_directories(root.Path() / "Settings");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(root.Path() / "Settings/services.json") << R"({
        "adMediation": {"appKey": "real-key", "loadDelay": -1, "adsAvailable": false},
        "analytics": {"fetchOutcome": "sometimes", "serverValues": {"ads_interval": 10}},
        "attribution": {"hostName": "attr.example.org", "devKey": 5}
    })";
    LogCapture logs;
    ServiceSettings settings = ServiceSettings::Load(root.Path());
    EXPECT_EQ(settings.adMediation.appKey, "real-key");
    EXPECT_FALSE(settings.adMediation.adsAvailable);
    // The -1 is refused on its own: this field stays at 1.0 while appKey and adsAvailable from the
    // same object are taken.
    EXPECT_FLOAT_EQ(settings.adMediation.loadDelay, 1.0f);
    EXPECT_EQ(settings.analytics.fetchOutcome, "serve");
    EXPECT_EQ(settings.analytics.serverValues, (nlohmann::json{{"ads_interval", 10}}));
    EXPECT_EQ(settings.attribution.hostName, "attr.example.org");
    EXPECT_EQ(settings.attribution.devKey, ServiceSettings{}.attribution.devKey);
    // Comparing the whole vector also fixes the order of the complaints, one for each refused
    // field.
    EXPECT_EQ(logs.Lines(),
              (std::vector<std::string>{
                  "Settings/services.json:adMediation.loadDelay: expected a number of 0 or more",
                  "Settings/services.json:analytics.fetchOutcome: expected \"serve\", \"fail\" or "
                  "\"throttle\"",
                  "Settings/services.json:attribution.devKey: expected a string"}));
}

TEST(ServiceSettingsTest, MalformedFileAndTheAdsOption) {
    LogCapture logs;
    ServiceSettings settings = ServiceSettings::Parse("{ broken");
    EXPECT_EQ(logs.Lines().size(), 1u);
    settings.ApplyAdsOption("none");
    EXPECT_FALSE(settings.adMediation.adsAvailable);
    settings.ApplyAdsOption("ready");
    EXPECT_TRUE(settings.adMediation.adsAvailable);
}

TEST(ServiceSettingsTest, TheContentCheckReportsWhatLoadingWouldOnlyLog) {
    // The number is the count of findings expected. A section of the wrong type counts once, while
    // two bad fields in one section count as 2.
    const std::vector<std::pair<std::string, size_t>> cases = {
        {"\x01\x02 garbage \xff", 1},
        {"[1, 2]", 1},
        {R"({"adMediation": 3})", 1},
        {R"({"analytics": {"fetchDelay": -1, "fetchOutcome": "maybe"}})", 2},
        {R"({"adMediation": {"initDelay": 0.5}})", 0},
    };
    for (const auto& [text, problems] : cases) {
        SCOPED_TRACE(text);
        TempDir root;
        std::filesystem::create_directories(root.Path() / "Settings");
        std::ofstream(root.Path() / "Settings/services.json") << text;
        LogCapture logs;
        std::vector<std::string> found = ServiceSettings::Check(root.Path());
        EXPECT_EQ(found.size(), problems);
        // A search from the end that may only match at position 0 is a test for the prefix.
        for (const std::string& line : found)
            EXPECT_EQ(line.rfind("Settings/services.json", 0), 0u) << line;
        EXPECT_TRUE(logs.Lines().empty()) << "reported once, by the check";
    }
    TempDir empty;
    EXPECT_EQ(ServiceSettings::Check(empty.Path()).size(), 1u) << "a missing file is a problem";
}

}  // namespace vb
