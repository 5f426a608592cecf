/*
 * Brings up analytics and remote configuration through a chain of callbacks: OnStart checks the
 * dependencies, OnDependencies sets app, InitFirebase replays the queues and starts a fetch, and
 * FetchComplete leads through a second fetch and its activation to CopyRemoteValues, which fills
 * FirebaseData. Until InitFirebase sets _isReady, events collect in two queues. FetchDataAsync
 * tests app for null, and the fetch steps behind it rely on that test.
 */
#include "game/services/FirebaseManager.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/services/FirebaseData.h"

namespace vb {

Ref<FirebaseManager> FirebaseManager::_instance;

namespace {

constexpr int64_t SESSION_TIMEOUT_SECONDS = 30 * 60;

// One play-time mark: the wait in minutes and the ending of its event name, so {2, "2m"} sends
// session_2m after 120 seconds.
struct Milestone {
    float minutes;
    const char* label;
};
constexpr Milestone MILESTONES[] = {{2, "2m"},   {5, "5m"},   {10, "10m"},
                                    {15, "15m"}, {20, "20m"}, {30, "30m"}};

// The integer division drops the milliseconds: 90500 becomes 90 seconds and prints as 1970-01-01
// 00:01:30 UTC. That text takes 23 characters and a terminator, within the 32 of the buffer.
std::string FormatTime(int64_t epochMs) {
    std::time_t seconds = static_cast<std::time_t>(epochMs / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

// The SDK's integer for a remote number, truncated toward zero and kept inside int.
int TruncateToInt(double value) {
    // NaN is the one value unequal to itself. It and the out-of-range values are caught before the
    // cast, which would be undefined for them; 12.9 gives 12 and -12.9 gives -12.
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void FirebaseManager::OnCreated() {
    if (!_instance) _instance = Ref<FirebaseManager>(this);
}

void FirebaseManager::OnStart() {
    if (Analytics* sdk = Services::GetAnalytics()) {
        Ref<FirebaseManager> self(this);
        sdk->CheckDependencies([self](DependencyStatus status) {
            if (self) self->OnDependencies(status);
        });
    } else {
        Log::Info("FirebaseManager: no analytics SDK; events stay queued");
    }
    // The milestones count from here whether or not the SDK comes up.
    LogSession();
}

// On a failed check app stays null and _isReady false, so events go on being queued and no fetch
// starts.
void FirebaseManager::OnDependencies(DependencyStatus status) {
    if (status != DependencyStatus::AVAILABLE) {
        Log::Line(std::string("Could not resolve all Firebase dependencies: ") +
                  DependencyStatusName(status));
        return;
    }
    app = Services::GetAnalytics();
    if (app) InitFirebase();
}

void FirebaseManager::InitFirebase() {
    if (_isReady) return;
    // Must be set before the replay: LogEvent would otherwise push each entry back onto the vector
    // being walked. It also makes a second call return early, which matters because the queues are
    // not emptied.
    _isReady = true;
    LogEvent("init_firebase_successfully");
    // Replayed once; the queues keep their contents.
    for (const std::string& log : _listTempEventFirebase) LogEvent(log);
    for (const ImpressionData& impression : _listTempImpressionData) LogEvent(impression);
    app->SetRemoteDefaults({{"draw_theme", RemoteValue(1, RemoteValue::Source::DEFAULT)}});
    app->SetSessionTimeout(SESSION_TIMEOUT_SECONDS);
    FetchDataAsync();
}

void FirebaseManager::LogEvent(const std::string& log) {
    if (!_isReady) {
        _listTempEventFirebase.push_back(log);
        return;
    }
    app->LogEvent(log);
    Log::Info("====> Firebase LogEvent: " + log);
}

void FirebaseManager::LogEvent(const ImpressionData& impressionData) {
    if (_isReady)
        LogImpression(impressionData);
    else
        _listTempImpressionData.push_back(impressionData);
}

void FirebaseManager::LogImpression(const ImpressionData& impressionData) {
    if (impressionData.Empty()) return;
    // The currency is fixed here and again in IronSourceManager::ImpressionDataReadyEvent; the two
    // must agree.
    app->LogEvent("ad_impression", {
                                       {"ad_platform", std::string("ironSource")},
                                       {"ad_source", impressionData.adNetwork},
                                       {"ad_unit_name", impressionData.instanceName},
                                       {"ad_format", impressionData.adUnit},
                                       {"currency", std::string("USD")},
                                       {"value", impressionData.revenue},
                                   });
}

// Starts every wait at once, so each mark is measured from the same moment and not from the mark
// before.
void FirebaseManager::LogSession() {
    for (const Milestone& milestone : MILESTONES)
        StartRoutine(SessionMilestone(milestone.minutes * 60, milestone.label));
}

// label is taken by value because the routine resumes after the caller's temporary string is gone.
// A mark reached before the SDK is ready is queued by LogEvent.
Routine FirebaseManager::SessionMilestone(float seconds, std::string label) {
    co_await Wait::Seconds(seconds);
    LogEvent("session_" + label);
}

void FirebaseManager::FetchRemoteData() {
    FetchDataAsync();
}

void FirebaseManager::FetchDataAsync() {
    if (!app) return;
    Log::Info("Fetching data...");
    Ref<FirebaseManager> self(this);
    app->FetchRemoteConfig(0, [self](const RemoteFetchInfo& info) {
        if (self) self->FetchComplete(info);
    });
}

// Every outcome ends in GetRemoteConfig, even a failure, so values served by an earlier fetch are
// still copied.
void FirebaseManager::FetchComplete(const RemoteFetchInfo& info) {
    using Status = RemoteFetchInfo::Status;
    if (info.status == Status::PENDING) {
        Log::Info("Latest Fetch call still pending.");
    } else if (info.status == Status::FAILURE) {
        if (info.reason == RemoteFetchInfo::FailureReason::THROTTLED)
            Log::Info("Fetch throttled until " + FormatTime(info.throttledEndTimeMs));
        else
            Log::Line("Fetch failed for unknown reason");
    } else {
        // Copied out because info is a reference that may be gone when the activation callback
        // runs.
        int64_t fetchTime = info.fetchTimeMs;
        app->ActivateRemoteConfig([fetchTime](bool) {
            Log::Info("Remote data loaded and ready (last fetch time " + FormatTime(fetchTime) +
                      ").");
        });
    }
    GetRemoteConfig();
}

// Copies only after activation, which is what puts fetched values into effect. The fetch result is
// not examined; Served decides key by key what may be copied. self is tested at each stage, as the
// component may go between them.
void FirebaseManager::GetRemoteConfig() {
    Log::Info("==========> Get Remote Config");
    Ref<FirebaseManager> self(this);
    app->FetchRemoteConfig(0, [self](const RemoteFetchInfo&) {
        if (!self) return;
        self->app->ActivateRemoteConfig([self](bool) {
            if (self) self->CopyRemoteValues();
        });
    });
}

void FirebaseManager::CopyRemoteValues() {
    // A key that no fetch has ever served (a first fetch that failed, or one the server left
    // out) reads as 0 or false: copying it would turn every interval and offer off. The
    // defaults, or the values stored from an earlier good fetch, stay instead.
    if (auto interval =
            Served(FirebaseData::ADS_INTERVAL, std::to_string(FirebaseData::AdsIntervalTime()))) {
        // A remote 45.7 is passed on as 45; the log line then shows what FirebaseData returns, not
        // the raw number.
        FirebaseData::SetAdsIntervalTime(TruncateToInt(interval->DoubleValue()));
        Log::Info("Get remote Ads interval time success: " +
                  std::to_string(FirebaseData::AdsIntervalTime()));
    }
    if (auto resume = Served(FirebaseData::RESUME_ADS, BoolText(FirebaseData::IsResumeAds()))) {
        FirebaseData::SetIsResumeAds(resume->BooleanValue());
        Log::Info(std::string("Get remote Resume ads success: ") +
                  BoolText(FirebaseData::IsResumeAds()));
    }
    if (auto rating = Served(FirebaseData::ENABLE_RATING, BoolText(FirebaseData::IsRating()))) {
        FirebaseData::SetIsRating(rating->BooleanValue());
        Log::Info(std::string("Get remote enable rating success: ") +
                  BoolText(FirebaseData::IsRating()));
    }
}

std::optional<RemoteValue> FirebaseManager::Served(const std::string& key,
                                                   const std::string& stored) const {
    RemoteValue value = app->GetRemoteValue(key);
    // Served by this fetch or an earlier one, activated and cached.
    if (value.GetSource() == RemoteValue::Source::REMOTE) return value;
    Log::Info("Remote " + key + " not served; the stored value stays: " + stored);
    return std::nullopt;
}

}  // namespace vb
