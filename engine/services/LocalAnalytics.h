#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/Analytics.h"
#include "engine/services/ServiceSettings.h"

namespace vb {

class ServiceQueue;

// The local stand-in for the analytics and remote-configuration SDK. Events go to
// analytics.jsonl in the data folder, one JSON object a line. The "server" of remote values is
// the settings' serverValues overridden key by key by remote_config.json in the data folder; a
// malformed file fails the fetch (logged) and the values fetched before stay. Activated values
// are kept in remote_config_cache.json, as the SDK keeps them on the device between launches.
// Owned by Services.
class LocalAnalytics : public Analytics {
public:
    static constexpr const char* EVENTS_FILE = "analytics.jsonl";
    static constexpr const char* REMOTE_FILE = "remote_config.json";
    static constexpr const char* CACHE_FILE = "remote_config_cache.json";

    LocalAnalytics(ServiceQueue& queue, ServiceSettings::AnalyticsSettings settings);

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters = {}) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetSessionTimeout(int64_t seconds) override { _sessionTimeout = seconds; }

    void SetRemoteDefaults(const std::map<std::string, RemoteValue>& defaults) override {
        _defaults = defaults;
    }
    void FetchRemoteConfig(int64_t cacheAgeSeconds,
                           std::function<void(const RemoteFetchInfo&)> done) override;
    void ActivateRemoteConfig(std::function<void(bool changed)> done) override;
    [[nodiscard]] RemoteValue GetRemoteValue(const std::string& key) const override;
    [[nodiscard]] RemoteFetchInfo LastFetchInfo() const override { return _lastFetch; }

    [[nodiscard]] int64_t SessionTimeout() const { return _sessionTimeout; }
    void SetDependenciesAvailable(bool available) { _settings.dependenciesAvailable = available; }
    void SetFetchOutcome(std::string outcome) { _settings.fetchOutcome = std::move(outcome); }

private:
    RemoteFetchInfo Fetch(int64_t cacheAgeSeconds);
    void LoadCache();
    void SaveCache() const;

    ServiceQueue& _queue;
    ServiceSettings::AnalyticsSettings _settings;
    int64_t _sessionTimeout = 1800;
    std::map<std::string, RemoteValue> _defaults;
    nlohmann::json _fetched = nlohmann::json::object();
    bool _hasFetched = false;
    nlohmann::json _active = nlohmann::json::object();
    RemoteFetchInfo _lastFetch;
    int _fetchesInFlight = 0;
};

}  // namespace vb
