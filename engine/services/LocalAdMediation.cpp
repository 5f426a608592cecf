/*
 * Plays the part of an ad SDK with timed queue callbacks instead of a network. Interstitial and
 * rewarded ads each walk NONE, LOADING, READY, SHOWING and back to NONE, and a load starts only
 * from NONE; the banner has flags instead. Init must come first: interstitial and banner requests
 * made earlier are remembered, and rewarded ads load by themselves from then on. The presenter
 * reports the end of an ad to OnAdClosed, which frees the slot and posts the closing events.
 * Queued callbacks capture this, so the object must still exist when they run.
 */
#include "engine/services/LocalAdMediation.h"

#include "engine/core/Log.h"
#include "engine/services/HeadlessAdPresenter.h"
#include "engine/services/ServiceQueue.h"

namespace vb {

namespace {

// A rewarded ad that found no fill is asked for again this often, as the SDK does by itself.
constexpr float REWARDED_RETRY_SECONDS = 10.0f;

const char* UnitName(AdKind kind) {
    switch (kind) {
        case AdKind::INTERSTITIAL:
            return "interstitial";
        case AdKind::REWARDED:
            return "rewarded_video";
        case AdKind::BANNER:
            return "banner";
    }
    return "unknown";
}

// Calls a listener handler through a copy, so a handler that replaces the listener is safe.
template <class Handler, class... Args>
void Raise(const Handler& handler, const Args&... args) {
    if (!handler) return;
    Handler copy = handler;
    copy(args...);
}

}  // namespace

LocalAdMediation::LocalAdMediation(ServiceQueue& queue,
                                   ServiceSettings::AdMediationSettings settings)
    : _queue(queue),
      _settings(std::move(settings)),
      _presenter(std::make_unique<HeadlessAdPresenter>(queue, _settings.autoCloseSeconds)) {}

void LocalAdMediation::ValidateIntegration() {
    Log::Info("LocalAdMediation: integration checked: local stand-in, no network, no adapters");
}

void LocalAdMediation::SetMetaData(const std::string& key, const std::string& value) {
    _metaData.emplace_back(key, value);
}

void LocalAdMediation::Init(const std::string& appKey) {
    if (appKey.empty()) {
        Log::Info("LocalAdMediation: no application key; the SDK does not start");
        return;
    }
    if (_initialized || _initializing) return;
    _initializing = true;
    _queue.Post(_settings.initDelay, [this] {
        // The flags change before the event, so a handler that calls LoadInterstitial or
        // LoadBanner starts loading at once; a remembered request below then finds that load under
        // way and does nothing.
        _initializing = false;
        _initialized = true;
        Raise(_listener.sdkInitializationCompleted);
        if (_interWanted) StartInterstitialLoad();
        if (_bannerWanted) StartBannerLoad();
        StartRewardedLoad();
    });
}

void LocalAdMediation::LoadInterstitial() {
    // Counts every call, including those made before start-up and those ignored because an ad is
    // already loading, ready or showing.
    ++_interLoadRequests;
    if (!_initialized) {
        // Requests made before start-up completes are served once it does.
        _interWanted = true;
        return;
    }
    StartInterstitialLoad();
}

void LocalAdMediation::StartInterstitialLoad() {
    if (_inter != State::NONE) return;
    _inter = State::LOADING;
    _queue.Post(_settings.loadDelay, [this] {
        if (_inter != State::LOADING) return;
        // Availability is read when the delay ends, not when the load was asked for, so
        // SetAdsAvailable can still change the outcome of a running load.
        if (_settings.adsAvailable) {
            _inter = State::READY;
            Raise(_listener.interstitialReady, Info(AdKind::INTERSTITIAL));
        } else {
            // Back to NONE before the event, so the handler may call LoadInterstitial again;
            // nothing here retries an interstitial by itself.
            _inter = State::NONE;
            Raise(_listener.interstitialLoadFailed, Error(NO_FILL, "No ads to show"));
        }
    });
}

void LocalAdMediation::ShowInterstitial() {
    if (_inter != State::READY) {
        _queue.Post(0, [this] {
            Raise(_listener.interstitialShowFailed, Error(NOT_READY, "No interstitial is ready"),
                  Info(AdKind::INTERSTITIAL));
        });
        return;
    }
    // Leaving READY now rather than in the callback makes a second call before it runs fail with
    // NOT_READY instead of showing the ad twice.
    _inter = State::SHOWING;
    _queue.Post(0, [this] {
        AdInfo info = Info(AdKind::INTERSTITIAL);
        Raise(_listener.interstitialOpened, info);
        Raise(_listener.interstitialShowSucceeded, info);
        RecordImpression(AdKind::INTERSTITIAL);
        _presenter->Show(AdKind::INTERSTITIAL,
                         [this](bool watched) { OnAdClosed(AdKind::INTERSTITIAL, watched); });
    });
}

void LocalAdMediation::StartRewardedLoad() {
    if (_rewarded != State::NONE) return;
    _rewarded = State::LOADING;
    _queue.Post(_settings.loadDelay, [this] {
        if (_rewarded != State::LOADING) return;
        if (_settings.adsAvailable) {
            _rewarded = State::READY;
            Raise(_listener.rewardedAvailable, Info(AdKind::REWARDED));
            return;
        }
        _rewarded = State::NONE;
        Raise(_listener.rewardedUnavailable);
        // The state is NONE by now, so the retry passes the guard. With a load delay of 2 seconds,
        // failing attempts start about 12 seconds apart.
        _queue.Post(REWARDED_RETRY_SECONDS, [this] { StartRewardedLoad(); });
    });
}

void LocalAdMediation::ShowRewarded() {
    if (_rewarded != State::READY) {
        _queue.Post(0, [this] {
            Raise(_listener.rewardedShowFailed, Error(NOT_READY, "No rewarded ad is available"),
                  Info(AdKind::REWARDED));
        });
        return;
    }
    _rewarded = State::SHOWING;
    _queue.Post(0, [this] {
        // The one loaded ad is being used up, so availability is withdrawn before the opened
        // event.
        Raise(_listener.rewardedUnavailable);
        Raise(_listener.rewardedOpened, Info(AdKind::REWARDED));
        RecordImpression(AdKind::REWARDED);
        _presenter->Show(AdKind::REWARDED,
                         [this](bool watched) { OnAdClosed(AdKind::REWARDED, watched); });
    });
}

// Frees the slot at once but posts the events, so listeners run outside the presenter's call. A
// rewarded ad watched to its end gives rewarded, closed, reload with rewardBeforeClose set, and
// closed, rewarded, reload without it; closed early it gives closed, reload. This order relies on
// the queue running equal delays in posting order. An interstitial is not reloaded.
void LocalAdMediation::OnAdClosed(AdKind kind, bool watchedToEnd) {
    if (kind == AdKind::INTERSTITIAL) {
        _inter = State::NONE;
        _queue.Post(0, [this] { Raise(_listener.interstitialClosed, Info(AdKind::INTERSTITIAL)); });
        return;
    }
    _rewarded = State::NONE;
    auto rewarded = [this] { Raise(_listener.rewardedRewarded, Info(AdKind::REWARDED)); };
    auto closed = [this] { Raise(_listener.rewardedClosed, Info(AdKind::REWARDED)); };
    // Closed early: no reward. Watched: both, in the order the settings give.
    if (watchedToEnd && _settings.rewardBeforeClose) _queue.Post(0, rewarded);
    _queue.Post(0, closed);
    if (watchedToEnd && !_settings.rewardBeforeClose) _queue.Post(0, rewarded);
    _queue.Post(0, [this] { StartRewardedLoad(); });
}

void LocalAdMediation::LoadBanner(BannerSize /*size*/, BannerPosition /*position*/,
                                  bool /*adaptive*/) {
    if (!_initialized) {
        _bannerWanted = true;
        return;
    }
    StartBannerLoad();
}

void LocalAdMediation::StartBannerLoad() {
    // Only a load in progress blocks another: a load after the banner has loaded repeats the event
    // and records a further impression.
    if (_bannerLoading) return;
    _bannerLoading = true;
    _queue.Post(_settings.loadDelay, [this] {
        _bannerLoading = false;
        if (!_settings.adsAvailable) {
            Raise(_listener.bannerLoadFailed, Error(NO_FILL, "No ads to show"));
            return;
        }
        // A loaded banner shows at once, as the SDK's banners do.
        _bannerLoaded = true;
        SetBannerVisible(true);
        Raise(_listener.bannerLoaded, Info(AdKind::BANNER));
        RecordImpression(AdKind::BANNER);
    });
}

void LocalAdMediation::DisplayBanner() {
    if (_bannerLoaded) SetBannerVisible(true);
}

void LocalAdMediation::DestroyBanner() {
    // Unlike HideBanner, this forgets the loaded banner, so DisplayBanner has no effect until
    // another load succeeds.
    _bannerLoaded = false;
    SetBannerVisible(false);
}

void LocalAdMediation::SetBannerVisible(bool visible) {
    // The presenter hears of changes only. Without a presenter the flag is still kept, and
    // SetPresenter passes a visible banner on to the next one.
    if (visible == _bannerVisible) return;
    _bannerVisible = visible;
    if (_presenter) _presenter->ShowBanner(visible);
}

void LocalAdMediation::ClickBanner() {
    if (!_bannerVisible) return;
    _queue.Post(0, [this] {
        AdInfo info = Info(AdKind::BANNER);
        Raise(_listener.bannerClicked, info);
        Raise(_listener.bannerLeftApplication, info);
    });
}

void LocalAdMediation::RecordImpression(AdKind kind) {
    AdInfo info = Info(kind);
    ImpressionData impression{info.adNetwork,
                              info.instanceId,
                              info.instanceName,
                              info.adUnit,
                              _settings.impressionRevenue,
                              true};
    // Stored before the event, so a handler that reads TotalRevenue already finds this impression
    // counted.
    _impressions.push_back(impression);
    Raise(_listener.impressionDataReady, impression);
}

double LocalAdMediation::TotalRevenue() const {
    double total = 0;
    for (const ImpressionData& impression : _impressions) total += impression.revenue;
    return total;
}

AdInfo LocalAdMediation::Info(AdKind kind) const {
    std::string unit = UnitName(kind);
    // For REWARDED this gives "LocalNetwork", "local-rewarded_video-1", "Local rewarded_video" and
    // "rewarded_video".
    return {NETWORK, "local-" + unit + "-1", "Local " + unit, unit};
}

AdError LocalAdMediation::Error(int code, const std::string& message) const {
    return {code, message};
}

}  // namespace vb
