/*
 * Records analytics events on disk and takes remote values through fetch and activation. Fetch
 * builds a full set in _fetched, ActivateRemoteConfig copies it to _active and saves it if it
 * changed, and GetRemoteValue reads _active first, then the defaults. A fetch alone therefore
 * changes no value a reader sees. The cache is loaded once, in the constructor, so the data folder
 * must be set before the object is made. Fetches and activations finish in queue callbacks that
 * capture this, while events are written within the call.
 */
#include "engine/services/LocalAnalytics.h"

#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/JsonLines.h"
#include "engine/services/RemoteConfigFile.h"
#include "engine/services/ServiceQueue.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/AtomicFile.h"

namespace vb {

namespace {

constexpr int64_t THROTTLE_MS = 60 * 60 * 1000;

// A fixed-step run takes its stamps from the engine's clock: it reads no wall clock.
int64_t NowMs() {
    return LocalClock::EpochMilliseconds();
}

std::filesystem::path DataFile(const char* name) {
    return std::filesystem::path(AppPaths::DataDir()) / name;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::AVAILABLE:
            return "Available";
        case DependencyStatus::UNAVAILABLE_DISABLED:
            return "UnavailableDisabled";
        case DependencyStatus::UNAVAILABLE_MISSING:
            return "UnavailableMissing";
        case DependencyStatus::UNAVAILABLE_OTHER:
            return "UnavailableOther";
    }
    return "Unknown";
}

LocalAnalytics::LocalAnalytics(ServiceQueue& queue, ServiceSettings::AnalyticsSettings settings)
    : _queue(queue), _settings(std::move(settings)) {
    LoadCache();
}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    DependencyStatus status = _settings.dependenciesAvailable
                                  ? DependencyStatus::AVAILABLE
                                  : DependencyStatus::UNAVAILABLE_MISSING;
    // The status is taken at the call: SetDependenciesAvailable during the delay does not affect
    // an answer already queued.
    _queue.Post(_settings.dependencyDelay, [done = std::move(done), status] {
        if (done) done(status);
    });
}

void LocalAnalytics::LogEvent(const std::string& name,
                              const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Each value keeps the JSON type of its variant alternative; a repeated parameter name leaves
    // the last value.
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    nlohmann::ordered_json line;
    line["t"] = Time::UnscaledTimePrecise();
    line["event"] = name;
    line["params"] = std::move(params);
    (void)JsonLines::Append(EVENTS_FILE, line);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    nlohmann::ordered_json line;
    line["t"] = Time::UnscaledTimePrecise();
    line["user_property"] = name;
    line["value"] = value;
    (void)JsonLines::Append(EVENTS_FILE, line);
}

void LocalAnalytics::FetchRemoteConfig(int64_t cacheAgeSeconds,
                                       std::function<void(const RemoteFetchInfo&)> done) {
    ++_fetchesInFlight;
    _queue.Post(_settings.fetchDelay, [this, cacheAgeSeconds, done = std::move(done)] {
        // Counted down first, so the check below sees other fetches only. Of two overlapping
        // fetches, the first to end finds 1 left and reports PENDING, the second finds 0 and
        // reports its own result.
        --_fetchesInFlight;
        RemoteFetchInfo info = Fetch(cacheAgeSeconds);
        // A fetch that ends while a newer one is still out reports the newer one as pending.
        if (_fetchesInFlight > 0) info.status = RemoteFetchInfo::Status::PENDING;
        // Stored before the callback, so LastFetchInfo agrees with what done receives.
        _lastFetch = info;
        if (done) done(info);
    });
}

RemoteFetchInfo LocalAnalytics::Fetch(int64_t cacheAgeSeconds) {
    // Starting from the last result lets a failure keep the time of the last successful fetch.
    RemoteFetchInfo info = _lastFetch;
    const int64_t now = NowMs();
    if (_settings.fetchOutcome == "fail") {
        info.status = RemoteFetchInfo::Status::FAILURE;
        info.reason = RemoteFetchInfo::FailureReason::ERROR;
        return info;
    }
    if (_settings.fetchOutcome == "throttle") {
        info.status = RemoteFetchInfo::Status::FAILURE;
        info.reason = RemoteFetchInfo::FailureReason::THROTTLED;
        info.throttledEndTimeMs = now + THROTTLE_MS;
        return info;
    }
    // A recent success is reused without reading the server values: with a cache age of 60, one
    // fetched 45 seconds ago passes, as 45000 < 60000. A zero or negative age skips this reuse.
    if (cacheAgeSeconds > 0 && _lastFetch.status == RemoteFetchInfo::Status::SUCCESS &&
        now - _lastFetch.fetchTimeMs < cacheAgeSeconds * 1000)
        return _lastFetch;

    nlohmann::json server =
        _settings.serverValues.is_object() ? _settings.serverValues : nlohmann::json::object();
    // The merge works on a local copy, so a malformed file leaves _fetched as it was; without the
    // file, the settings' values stand alone.
    std::optional<std::string> text = AtomicFile::Read(DataFile(REMOTE_FILE));
    if (text && !RemoteConfigFile::MergeInto(*text, server)) {
        Log::Line(std::string(REMOTE_FILE) +
                  ": not a JSON object; ignored, the values fetched before stay");
        info.status = RemoteFetchInfo::Status::FAILURE;
        info.reason = RemoteFetchInfo::FailureReason::ERROR;
        return info;
    }
    _fetched = std::move(server);
    _hasFetched = true;
    info.status = RemoteFetchInfo::Status::SUCCESS;
    info.reason = RemoteFetchInfo::FailureReason::NONE;
    info.fetchTimeMs = now;
    return info;
}

void LocalAnalytics::ActivateRemoteConfig(std::function<void(bool changed)> done) {
    _queue.Post(0, [this, done = std::move(done)] {
        bool changed = false;
        if (_hasFetched) {
            // Compared before the assignment. Equal contents report false and leave the cache file
            // unwritten, as does a call with no new fetch since the last activation.
            changed = _active != _fetched;
            _active = _fetched;
            _hasFetched = false;
            if (changed) SaveCache();
        }
        if (done) done(changed);
    });
}

RemoteValue LocalAnalytics::GetRemoteValue(const std::string& key) const {
    // The contains check must come first: reading a missing key from a const JSON object with []
    // is undefined.
    if (_active.contains(key)) return {_active[key], RemoteValue::Source::REMOTE};
    if (auto it = _defaults.find(key); it != _defaults.end()) return it->second;
    return {};
}

void LocalAnalytics::LoadCache() {
    if (AppPaths::DataDir().empty()) return;
    std::optional<std::string> text = AtomicFile::Read(DataFile(CACHE_FILE));
    if (!text) return;
    std::optional<nlohmann::json> cache = RemoteConfigFile::ReadCache(*text);
    if (!cache) {
        Log::Line(std::string(CACHE_FILE) + ": not a JSON object; the cached values are dropped");
        return;
    }
    _active = std::move(*cache);
}

void LocalAnalytics::SaveCache() const {
    // Without a data folder the activated values last only as long as this object.
    if (AppPaths::DataDir().empty()) return;
    (void)AtomicFile::Write(DataFile(CACHE_FILE), _active.dump());
}

}  // namespace vb
