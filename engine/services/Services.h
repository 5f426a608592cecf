#pragma once

#include <memory>

#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/ServiceSettings.h"

namespace vb {

class Engine;
class LocalAdMediation;
class LocalAnalytics;
class LocalAttribution;
class LocalCrashReporter;
class ServiceQueue;

// The outside services of this run: the four SDKs (the local stand-ins, or whatever a platform
// or a test installs) and their settings. The app starts them once the data folder is set and
// shuts them down before its engine goes; the game reaches them only through here.
class Services {
public:
    // Installs the four local stand-ins with `settings`, starts the attribution SDK and the crash
    // reporter with their keys, and has `engine` pump the stand-ins' events every frame.
    static void StartLocal(Engine& engine, const ServiceSettings& settings);
    // Drops every installed service and its pending events.
    static void Shutdown();

    // Null when none is installed: callers then do without.
    [[nodiscard]] static AdMediation* GetAdMediation();
    [[nodiscard]] static Analytics* GetAnalytics();
    [[nodiscard]] static Attribution* GetAttribution();
    [[nodiscard]] static CrashReporter* GetCrashReporter();
    [[nodiscard]] static const ServiceSettings& Settings();

    // The stand-ins, when they are the installed services (scripts, tests, the ad overlay).
    [[nodiscard]] static LocalAdMediation* LocalAds();
    [[nodiscard]] static LocalAnalytics* LocalAnalyticsSdk();
    [[nodiscard]] static LocalAttribution* LocalAttributionSdk();
    [[nodiscard]] static LocalCrashReporter* LocalCrashReporterSdk();
    // The queue of the stand-ins' pending events (null before StartLocal).
    [[nodiscard]] static ServiceQueue* Queue();

    // A platform SDK or a test double replaces a service here.
    static void Install(std::unique_ptr<AdMediation> ads);
    static void Install(std::unique_ptr<Analytics> analytics);
    static void Install(std::unique_ptr<Attribution> attribution);
    static void Install(std::unique_ptr<CrashReporter> crashReporter);
};

}  // namespace vb
