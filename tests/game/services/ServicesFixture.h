#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/services/JsonLines.h"
#include "engine/services/Services.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/Prefs.h"
#include "support/EngineFixture.h"
#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

// A fresh engine over a temporary data folder with the local service stand-ins started (short,
// fixed delays), the log captured, and helpers to read what the stand-ins wrote.
class ServicesFixture : public EngineFixture {
protected:
    ServicesFixture() {
        AppPaths::SetDataDir(dir.Path().string());
        EXPECT_TRUE(Prefs::Open(dir.Path()));
        settings.adMediation.initDelay = 0;
        settings.adMediation.loadDelay = 1;
        settings.adMediation.autoCloseSeconds = -1;
        settings.analytics.dependencyDelay = 0.5f;
        settings.analytics.fetchDelay = 0.25f;
        settings.attribution.startDelay = 0;
    }
    ~ServicesFixture() override {
        Services::Shutdown();
        Prefs::Close();
        AppPaths::SetDataDir("");
    }
    void StartServices() { Services::StartLocal(*engine, settings); }
    // A later launch over the same data folder.
    void Relaunch() {
        Services::Shutdown();
        engine.reset();
        engine = std::make_unique<Engine>();
        StartServices();
    }
    void WriteDataFile(const std::string& name, const std::string& text) {
        std::ofstream(dir.Path() / name) << text;
    }
    // The names of the events in analytics.jsonl, in order.
    static std::vector<std::string> AnalyticsEvents() {
        std::vector<std::string> names;
        for (const auto& line : JsonLines::ReadAll("analytics.jsonl"))
            if (line.contains("event")) names.push_back(line["event"].get<std::string>());
        return names;
    }
    static std::vector<std::string> AttributionEvents() {
        std::vector<std::string> names;
        for (const auto& line : JsonLines::ReadAll("attribution.jsonl"))
            if (line.contains("event")) names.push_back(line["event"].get<std::string>());
        return names;
    }
    bool Logged(const std::string& line) const {
        return std::find(logs.Lines().begin(), logs.Lines().end(), line) != logs.Lines().end();
    }
    size_t CountLogged(const std::string& line) const {
        return static_cast<size_t>(std::count(logs.Lines().begin(), logs.Lines().end(), line));
    }

    TempDir dir;
    LogCapture logs;
    ServiceSettings settings;
};

}  // namespace vb::test
