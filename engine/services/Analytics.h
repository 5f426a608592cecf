#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/RemoteValue.h"

namespace vb {

// One named parameter of an analytics event.
struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};

// Whether the analytics SDK can run on this device.
enum class DependencyStatus {
    AVAILABLE,
    UNAVAILABLE_DISABLED,
    UNAVAILABLE_MISSING,
    UNAVAILABLE_OTHER
};
[[nodiscard]] const char* DependencyStatusName(DependencyStatus status);

// What the SDK knows about its last remote-configuration fetch.
struct RemoteFetchInfo {
    enum class Status { SUCCESS, FAILURE, PENDING };
    enum class FailureReason { NONE, THROTTLED, ERROR };
    Status status = Status::PENDING;
    FailureReason reason = FailureReason::NONE;
    int64_t fetchTimeMs = 0;  // LocalClock, milliseconds since 1970
    int64_t throttledEndTimeMs = 0;
};

// The analytics and remote-configuration SDK as the game uses it. Every completion runs on the
// main thread in a later frame. Installed in Services; the local stand-in is LocalAnalytics.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters = {}) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetSessionTimeout(int64_t seconds) = 0;

    virtual void SetRemoteDefaults(const std::map<std::string, RemoteValue>& defaults) = 0;
    // Fetches the remote configuration; values cached for less than `cacheAgeSeconds` are reused.
    virtual void FetchRemoteConfig(int64_t cacheAgeSeconds,
                                   std::function<void(const RemoteFetchInfo&)> done) = 0;
    // Makes the last fetched values the active ones; `done(changed)`.
    virtual void ActivateRemoteConfig(std::function<void(bool changed)> done) = 0;
    [[nodiscard]] virtual RemoteValue GetRemoteValue(const std::string& key) const = 0;
    [[nodiscard]] virtual RemoteFetchInfo LastFetchInfo() const = 0;
};

}  // namespace vb
