#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/AdMediation.h"
#include "engine/services/AdPresenter.h"
#include "engine/services/ServiceSettings.h"

namespace vb {

class ServiceQueue;

// The local stand-in for the ad-mediation SDK: it starts after a short delay, "loads" ads after
// the load delay (or fails them with "no fill" when ads are unavailable), shows interstitials
// and rewarded ads through the AdPresenter, and raises every event in a later frame through the
// queue. Each impression earns the settings' small revenue. Owned by Services.
class LocalAdMediation : public AdMediation {
public:
    static constexpr const char* NETWORK = "LocalNetwork";
    static constexpr int NO_FILL = 509;
    static constexpr int NOT_READY = 520;

    LocalAdMediation(ServiceQueue& queue, ServiceSettings::AdMediationSettings settings);

    void SetListener(AdMediationListener listener) override { _listener = std::move(listener); }
    void ValidateIntegration() override;
    void SetConsent(bool consent) override { _consent = consent; }
    void SetMetaData(const std::string& key, const std::string& value) override;
    [[nodiscard]] std::string PluginVersion() const override { return "local-1.0"; }
    void Init(const std::string& appKey) override;
    void ShouldTrackNetworkState(bool track) override { _trackNetwork = track; }
    void OnApplicationPause(bool paused) override { _paused = paused; }

    void LoadInterstitial() override;
    [[nodiscard]] bool IsInterstitialReady() const override { return _inter == State::READY; }
    void ShowInterstitial() override;

    [[nodiscard]] bool IsRewardedAvailable() const override { return _rewarded == State::READY; }
    void ShowRewarded() override;

    void LoadBanner(BannerSize size, BannerPosition position, bool adaptive) override;
    void DisplayBanner() override;
    void HideBanner() override { SetBannerVisible(false); }
    void DestroyBanner() override;

    // The player taps the banner and leaves the app through it (scripts and tests).
    void ClickBanner();
    // The interface's overlay replaces the headless presenter here.
    void SetPresenter(std::unique_ptr<AdPresenter> presenter) {
        _presenter = std::move(presenter);
        if (_presenter && _bannerVisible) _presenter->ShowBanner(true);
    }
    [[nodiscard]] AdPresenter& Presenter() const { return *_presenter; }
    void SetAdsAvailable(bool available) { _settings.adsAvailable = available; }
    void SetLoadDelay(float seconds) { _settings.loadDelay = seconds; }
    void SetRewardBeforeClose(bool rewardFirst) { _settings.rewardBeforeClose = rewardFirst; }

    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    [[nodiscard]] bool Consent() const { return _consent; }
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& MetaData() const {
        return _metaData;
    }
    [[nodiscard]] bool IsPaused() const { return _paused; }
    [[nodiscard]] bool IsBannerLoaded() const { return _bannerLoaded; }
    [[nodiscard]] bool IsBannerVisible() const { return _bannerVisible; }
    [[nodiscard]] const std::vector<ImpressionData>& Impressions() const { return _impressions; }
    [[nodiscard]] double TotalRevenue() const;
    [[nodiscard]] int InterstitialLoadRequests() const { return _interLoadRequests; }

private:
    enum class State { NONE, LOADING, READY, SHOWING };

    void StartInterstitialLoad();
    void StartRewardedLoad();
    void StartBannerLoad();
    // The presenter draws the banner while it is visible.
    void SetBannerVisible(bool visible);
    void RecordImpression(AdKind kind);
    void OnAdClosed(AdKind kind, bool watchedToEnd);
    [[nodiscard]] AdInfo Info(AdKind kind) const;
    [[nodiscard]] AdError Error(int code, const std::string& message) const;

    ServiceQueue& _queue;
    ServiceSettings::AdMediationSettings _settings;
    AdMediationListener _listener;
    std::unique_ptr<AdPresenter> _presenter;
    bool _initialized = false;
    bool _initializing = false;
    bool _consent = false;
    bool _trackNetwork = false;
    bool _paused = false;
    std::vector<std::pair<std::string, std::string>> _metaData;
    State _inter = State::NONE;
    State _rewarded = State::NONE;
    bool _interWanted = false;
    bool _bannerWanted = false;
    bool _bannerLoading = false;
    bool _bannerLoaded = false;
    bool _bannerVisible = false;
    int _interLoadRequests = 0;
    std::vector<ImpressionData> _impressions;
};

}  // namespace vb
