#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vb {

// How the outside services are set up this run: the keys handed to the SDKs and, for the local
// stand-ins, availability and delays. Read once at start from content/Settings/services.json;
// what the file does not give keeps the defaults below, which are placeholders that no real
// service accepts. Held by Services.
struct ServiceSettings {
    static constexpr std::string_view RESOURCE_PATH = "Settings/services";
    static constexpr std::string_view FILE_NAME = "Settings/services.json";

    struct AdMediationSettings {
        std::string appKey = "placeholder-ad-mediation-app-key";
        // False: every load fails with "no fill", so no ad is ever ready (--ads none).
        bool adsAvailable = true;
        float initDelay = 0.1f;
        float loadDelay = 1.0f;
        // How long the headless presenter keeps an ad up; negative: until it is closed.
        float autoCloseSeconds = 3.0f;
        double impressionRevenue = 0.002;
        // The order in which a watched rewarded ad reports its reward and its close.
        bool rewardBeforeClose = true;
    };
    struct AnalyticsSettings {
        bool dependenciesAvailable = true;
        float dependencyDelay = 0.2f;
        float fetchDelay = 0.3f;
        // "serve" (normal), "fail" or "throttle": what every remote fetch reports.
        std::string fetchOutcome = "serve";
        // The stand-in's server configuration; remote_config.json in the data folder overrides
        // it key by key.
        nlohmann::json serverValues = {
            {"ads_interval", 25}, {"resume_ads", true}, {"enable_rating", true}};
    };
    struct AttributionSettings {
        std::string hostPrefix;
        std::string hostName = "attribution.placeholder.invalid";
        std::string devKey = "placeholder-attribution-dev-key";
        float startDelay = 0.1f;
    };
    struct CrashReporterSettings {
        std::string apiKey = "placeholder-crash-reporter-api-key";
        int maxBreadcrumbs = 25;
    };

    AdMediationSettings adMediation;
    AnalyticsSettings analytics;
    AttributionSettings attribution;
    CrashReporterSettings crashReporter;

    // The settings file under `contentRoot`; a missing file gives the defaults and one log line.
    // Never throws: a wrong field is logged as `file:field: what is wrong` and keeps its default.
    [[nodiscard]] static ServiceSettings Load(const std::filesystem::path& contentRoot);
    [[nodiscard]] static ServiceSettings Parse(std::string_view text);
    // Every problem Load would log for the content's settings file (for --check-content).
    [[nodiscard]] static std::vector<std::string> Check(const std::filesystem::path& contentRoot);
    // Applies the command line's --ads value: "none" makes no ad ever ready.
    void ApplyAdsOption(const std::string& ads);
};

}  // namespace vb
