#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/AdMediation.h"

namespace vb {

// The game's only contact with the ad-mediation SDK: starts it with the game's consent, keeps
// one interstitial and one banner loaded (retrying failed loads), shows interstitials and
// rewarded ads for AdsManager, and turns the SDK's events into callbacks, attribution events,
// flags and impression reports. A scene component in the main scene, reached through Instance.
class IronSourceManager : public Component {
public:
    using Action = std::function<void()>;

    IronSourceManager();

    static IronSourceManager* Instance() { return _instance.Get(); }
    // Seconds before the next interstitial load after `attempt` failures in a row: 2, 4, ... 64.
    [[nodiscard]] static float RetryDelaySeconds(int attempt);

    void ShowInterstitial(Action callback);
    void ShowReward(Action callbackSuccess = {}, Action callbackFailed = {});
    void ShowBanner(bool isShow);
    void AppPause(bool hasFocus);

    [[nodiscard]] int AdInterRetryAttempt() const { return _adInterRetryAttempt; }

    // The application key with the mediation service; from the services settings.
    std::string APP_KEY;
    // An ad put on screen by this bridge causes the next return to the app.
    bool _isShowingAds = false;
    // The player left the app through the banner.
    bool _isClickedBanner = false;

protected:
    void OnCreated() override;

private:
    void SetMetaData();
    void SetEventListener();
    void LoadInterstitial();
    void LoadBanner();
    Routine DelayLoadInterstitial(float seconds);
    Routine DelayLoadBanner();
    // After a close, the reward event may still follow; without it the show failed.
    Routine AwaitLateReward(int show);

    void SdkInitializationCompletedEvent();
    void ImpressionDataReadyEvent(const ImpressionData& impressionData);
    void InterstitialOnAdReadyEvent(const AdInfo& info);
    void InterstitialOnAdLoadFailed(const AdError& error);
    void InterstitialOnAdOpenedEvent(const AdInfo& info);
    void InterstitialOnAdClickedEvent(const AdInfo& info);
    void InterstitialOnAdShowSucceededEvent(const AdInfo& info);
    void InterstitialOnAdShowFailedEvent(const AdError& error, const AdInfo& info);
    void InterstitialOnAdClosedEvent(const AdInfo& info);
    void RewardedVideoOnAdOpenedEvent(const AdInfo& info);
    void RewardedVideoOnAdClosedEvent(const AdInfo& info);
    void RewardedVideoOnAdAvailable(const AdInfo& info);
    void RewardedVideoOnAdUnavailable();
    void RewardedVideoOnAdShowFailedEvent(const AdError& error, const AdInfo& info);
    void RewardedVideoOnAdRewardedEvent(const AdInfo& info);
    void RewardedVideoOnAdClickedEvent(const AdInfo& info);
    void BannerOnAdLoadedEvent(const AdInfo& info);
    void BannerOnAdLoadFailedEvent(const AdError& error);
    void BannerOnAdClickedEvent(const AdInfo& info);
    void BannerOnAdScreenPresentedEvent(const AdInfo& info);
    void BannerOnAdScreenDismissedEvent(const AdInfo& info);
    void BannerOnAdLeftApplicationEvent(const AdInfo& info);

    static Ref<IronSourceManager> _instance;
    // How long a closed rewarded ad may still send its reward event (real seconds).
    static constexpr float LATE_REWARD_SECONDS = 0.5f;

    int _adInterRetryAttempt = 0;
    Action _rewardSuccessCallback;
    Action _rewardFailedCallback;
    int _rewardShow = 0;  // counts ShowReward calls, so a late check knows its own show
    Action _interSuccessCallback;
};

}  // namespace vb
