/*
 * Carries requests to the mediation SDK and its events back. OnCreated fixes the order: consent,
 * initialisation, listener, then the first loads. After that events drive the work: a failed load
 * schedules another, a closed interstitial loads the next and runs the stored action, and a closed
 * rewarded ad waits briefly for its reward. _isShowingAds and _isClickedBanner are left for
 * AdsManager::CheckClickAds, which clears them after a return to the app. Without an SDK no ad is
 * loaded or shown.
 */
#include "game/services/IronSourceManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/DecimalText.h"
#include "engine/services/Services.h"
#include "engine/ui/Notifier.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseManager.h"

namespace vb {

Ref<IronSourceManager> IronSourceManager::_instance;

namespace {

// Null when the run has no mediation SDK, so callers test it. SetMetaData and SetEventListener do
// not: they may be called only where OnCreated has already found one.
AdMediation* Sdk() {
    return Services::GetAdMediation();
}

std::string NumberText(double value) {
    return DecimalText::Shortest(value);
}

// Takes a stored one-shot action out before running it, so that the action may store a new one.
void RunOnce(std::function<void()>& action) {
    std::function<void()> run = std::move(action);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly;
    // doing this after run() would wipe an action stored by it.
    action = nullptr;
    if (run) run();
}

}  // namespace

IronSourceManager::IronSourceManager() : APP_KEY(Services::Settings().adMediation.appKey) {}

// Doubles with each failure: attempt 1 gives 2, 3 gives 8 and 6 gives 64, while 20 is clamped to 6
// and gives 64 too. The clamp also keeps the shift from overflowing.
float IronSourceManager::RetryDelaySeconds(int attempt) {
    return static_cast<float>(1 << std::clamp(attempt, 0, 6));
}

void IronSourceManager::OnCreated() {
    if (!_instance) _instance = Ref<IronSourceManager>(this);
    AdMediation* sdk = Sdk();
    if (!sdk) {
        Log::Info("IronSourceManager: no ad-mediation SDK; no ads this run");
        return;
    }
    Log::Info("====> Validate the ad-mediation integration");
    sdk->ValidateIntegration();
    // Consent and privacy flags go in before Init, so the SDK has them when it starts.
    SetMetaData();
    Log::Info("====> Ad-mediation plug-in version " + sdk->PluginVersion());
    // The key is a setting and never goes into the log.
    Log::Info("====> Initialise the ad-mediation SDK");
    sdk->Init(APP_KEY);
    // Set before the first loads, so that their results find the handlers.
    SetEventListener();
    LoadInterstitial();
    LoadBanner();
    sdk->ShouldTrackNetworkState(true);
}

void IronSourceManager::SetMetaData() {
    Sdk()->SetConsent(true);
    Sdk()->SetMetaData("do_not_sell", "false");
    Sdk()->SetMetaData("is_child_directed", "false");
}

void IronSourceManager::SetEventListener() {
    Ref<IronSourceManager> self(this);
    AdMediationListener l;
    l.sdkInitializationCompleted = [self] {
        if (self) self->SdkInitializationCompletedEvent();
    };
    // Each handler reaches this manager only while it lives.
    auto on = [self](auto method) {
        // Takes any parameter list, so handlers for an AdInfo, an AdError or both can share it.
        return [self, method](const auto&... args) {
            if (self) (self.Get()->*method)(args...);
        };
    };
    l.interstitialReady = on(&IronSourceManager::InterstitialOnAdReadyEvent);
    l.interstitialLoadFailed = on(&IronSourceManager::InterstitialOnAdLoadFailed);
    l.interstitialOpened = on(&IronSourceManager::InterstitialOnAdOpenedEvent);
    l.interstitialClicked = on(&IronSourceManager::InterstitialOnAdClickedEvent);
    l.interstitialShowSucceeded = on(&IronSourceManager::InterstitialOnAdShowSucceededEvent);
    l.interstitialShowFailed = on(&IronSourceManager::InterstitialOnAdShowFailedEvent);
    l.interstitialClosed = on(&IronSourceManager::InterstitialOnAdClosedEvent);
    l.rewardedOpened = on(&IronSourceManager::RewardedVideoOnAdOpenedEvent);
    l.rewardedClosed = on(&IronSourceManager::RewardedVideoOnAdClosedEvent);
    l.rewardedAvailable = on(&IronSourceManager::RewardedVideoOnAdAvailable);
    l.rewardedUnavailable = [self] {
        if (self) self->RewardedVideoOnAdUnavailable();
    };
    l.rewardedShowFailed = on(&IronSourceManager::RewardedVideoOnAdShowFailedEvent);
    l.rewardedRewarded = on(&IronSourceManager::RewardedVideoOnAdRewardedEvent);
    l.rewardedClicked = on(&IronSourceManager::RewardedVideoOnAdClickedEvent);
    l.bannerLoaded = on(&IronSourceManager::BannerOnAdLoadedEvent);
    l.bannerLoadFailed = on(&IronSourceManager::BannerOnAdLoadFailedEvent);
    l.bannerClicked = on(&IronSourceManager::BannerOnAdClickedEvent);
    l.bannerScreenPresented = on(&IronSourceManager::BannerOnAdScreenPresentedEvent);
    l.bannerScreenDismissed = on(&IronSourceManager::BannerOnAdScreenDismissedEvent);
    l.bannerLeftApplication = on(&IronSourceManager::BannerOnAdLeftApplicationEvent);
    l.impressionDataReady = on(&IronSourceManager::ImpressionDataReadyEvent);
    Sdk()->SetListener(std::move(l));
}

// The action is kept until InterstitialOnAdClosedEvent runs it. With no ad ready it is dropped
// without being run, and the request only starts a load for a later one.
void IronSourceManager::ShowInterstitial(Action callback) {
    AdMediation* sdk = Sdk();
    if (sdk && sdk->IsInterstitialReady()) {
        // Tells CheckClickAds that the next return comes from this ad, so no resume ad follows it.
        _isShowingAds = true;
        sdk->ShowInterstitial();
        _interSuccessCallback = std::move(callback);
        return;
    }
    Log::Info("====> No interstitial is ready; loading one");
    LoadInterstitial();
}

void IronSourceManager::ShowReward(Action callbackSuccess, Action callbackFailed) {
    // A new number makes an AwaitLateReward left from an earlier show give up, so it cannot touch
    // the callbacks stored next.
    ++_rewardShow;
    _rewardFailedCallback = std::move(callbackFailed);
    _rewardSuccessCallback = std::move(callbackSuccess);
    AdMediation* sdk = Sdk();
    if (sdk && sdk->IsRewardedAvailable()) {
        sdk->ShowRewarded();
        _isShowingAds = true;
        return;
    }
    Log::Info("====> No rewarded ad is ready");
    Notifier::Tell("No Ads Available!");
}

void IronSourceManager::ShowBanner(bool isShow) {
    AdMediation* sdk = Sdk();
    if (!sdk) return;
    if (isShow)
        sdk->DisplayBanner();
    else
        sdk->HideBanner();
}

void IronSourceManager::AppPause(bool hasFocus) {
    // The SDK is told about pause and the game speaks of focus, hence the inversion: focus true
    // becomes paused false.
    if (AdMediation* sdk = Sdk()) sdk->OnApplicationPause(!hasFocus);
}

void IronSourceManager::LoadInterstitial() {
    if (AdMediation* sdk = Sdk()) sdk->LoadInterstitial();
}

void IronSourceManager::LoadBanner() {
    if (AdMediation* sdk = Sdk()) sdk->LoadBanner(BannerSize::SMART, BannerPosition::BOTTOM, true);
}

Routine IronSourceManager::DelayLoadInterstitial(float seconds) {
    co_await Wait::Seconds(seconds);
    LoadInterstitial();
}

// A fixed wait that does not grow as the interstitial one does: BannerOnAdLoadFailedEvent starts
// it afresh after each failure.
Routine IronSourceManager::DelayLoadBanner() {
    co_await Wait::Seconds(1);
    Log::Info("Delay reload ads ads banner");
    LoadBanner();
}

void IronSourceManager::SdkInitializationCompletedEvent() {
    Log::Info("====> SdkInitializationCompletedEvent");
}

// Reports one impression twice: to analytics, which queues it until ready, and to attribution as
// revenue. The ad_unit sent here is instanceId, while analytics gets instanceName as ad_unit_name.
void IronSourceManager::ImpressionDataReadyEvent(const ImpressionData& impressionData) {
    Log::Info("====> Impression Data Value double " + NumberText(impressionData.revenue));
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogEvent(impressionData);
    std::map<std::string, std::string> dictionary{{"ad_unit", impressionData.instanceId}};
    if (AdsManager* ads = AdsManager::Instance())
        ads->LogAdRevenue(impressionData.adNetwork, MediationNetwork::IRON_SOURCE,
                          impressionData.revenue, "USD", dictionary);
}

void IronSourceManager::InterstitialOnAdReadyEvent(const AdInfo& info) {
    Log::Info("====> InterstitialOnAdReadyEvent " + info.adNetwork);
    // The next failure starts again from a wait of 2 seconds.
    _adInterRetryAttempt = 0;
    if (AdsManager* ads = AdsManager::Instance()) ads->PushEvent("af_inters_api_called");
}

void IronSourceManager::InterstitialOnAdLoadFailed(const AdError& error) {
    Log::Info("====> InterstitialOnAdLoadFailed error: " + error.message);
    // Counted before the delay is worked out, so the first failure waits 2 seconds and the third
    // 8.
    ++_adInterRetryAttempt;
    StartRoutine(DelayLoadInterstitial(RetryDelaySeconds(_adInterRetryAttempt)));
}

void IronSourceManager::InterstitialOnAdOpenedEvent(const AdInfo& info) {
    Log::Info("====> InterstitialOnAdOpenedEvent " + info.adNetwork);
    if (AdsManager* ads = AdsManager::Instance()) ads->PushEvent("af_inters_displayed");
}

void IronSourceManager::InterstitialOnAdClickedEvent(const AdInfo& info) {
    Log::Info("====> InterstitialOnAdClickedEvent " + info.adNetwork);
}

void IronSourceManager::InterstitialOnAdShowSucceededEvent(const AdInfo& info) {
    Log::Info("====> InterstitialOnAdShowSucceededEvent " + info.adNetwork);
}

void IronSourceManager::InterstitialOnAdShowFailedEvent(const AdError& error, const AdInfo&) {
    Log::Info("====> InterstitialOnAdShowFailedEvent error: " + error.message);
    // No ad went up, so the next return must not be taken for one from an ad.
    _isShowingAds = false;
}

void IronSourceManager::InterstitialOnAdClosedEvent(const AdInfo& info) {
    Log::Info("====> InterstitialOnAdClosedEvent " + info.adNetwork);
    _adInterRetryAttempt = 0;
    // The next ad is requested before the action runs, so loading is under way whatever the action
    // does. For AdsManager that action zeroes the interval timer, which therefore counts from the
    // close.
    LoadInterstitial();
    RunOnce(_interSuccessCallback);
}

void IronSourceManager::RewardedVideoOnAdOpenedEvent(const AdInfo& info) {
    Log::Info("====> RewardedVideoOnAdOpenedEvent " + info.adNetwork);
    if (AdsManager* ads = AdsManager::Instance()) ads->PushEvent("af_rewarded_ad_displayed");
}

// A reward already paid has cleared both callbacks, so one still set starts the late check, marked
// with this show's number.
void IronSourceManager::RewardedVideoOnAdClosedEvent(const AdInfo& info) {
    Log::Info("====> RewardedVideoOnAdClosedEvent " + info.adNetwork);
    // Networks may report the reward just after the close: wait a moment before calling the
    // show a failure.
    if (_rewardSuccessCallback || _rewardFailedCallback) StartRoutine(AwaitLateReward(_rewardShow));
}

Routine IronSourceManager::AwaitLateReward(int show) {
    co_await Wait::RealSeconds(LATE_REWARD_SECONDS);
    // If show 3 closes and a new request makes the counter 4 within the wait, 3 differs from 4 and
    // the new callbacks are left alone. An empty failure action means that the reward came in time
    // or the caller gave none.
    if (show != _rewardShow || !_rewardFailedCallback) co_return;
    // Not earned: a reward event arriving later gives nothing.
    _rewardSuccessCallback = nullptr;
    RunOnce(_rewardFailedCallback);
}

void IronSourceManager::RewardedVideoOnAdAvailable(const AdInfo& info) {
    Log::Info("====> RewardedVideoOnAdAvailable " + info.adNetwork);
    if (AdsManager* ads = AdsManager::Instance()) ads->PushEvent("af_rewarded_api_called");
}

void IronSourceManager::RewardedVideoOnAdUnavailable() {
    Log::Info("====> RewardedVideoOnAdUnavailable");
}

void IronSourceManager::RewardedVideoOnAdShowFailedEvent(const AdError& error, const AdInfo&) {
    Log::Info("====> RewardedVideoOnAdShowFailedEvent error: " + error.message);
    _isShowingAds = false;
}

void IronSourceManager::RewardedVideoOnAdRewardedEvent(const AdInfo& info) {
    Log::Info("====> RewardedVideoOnAdRewardedEvent " + info.adNetwork);
    // A second reward event for the same show finds nothing here and gives nothing.
    if (!_rewardSuccessCallback) return;
    // Both are cleared before success runs: it may call ShowReward, whose new callbacks must
    // survive, and a waiting AwaitLateReward must find no failure to report.
    Action success = std::move(_rewardSuccessCallback);
    _rewardSuccessCallback = nullptr;
    _rewardFailedCallback = nullptr;
    success();
}

void IronSourceManager::RewardedVideoOnAdClickedEvent(const AdInfo& info) {
    Log::Info("====> RewardedVideoOnAdClickedEvent " + info.adNetwork);
}

void IronSourceManager::BannerOnAdLoadedEvent(const AdInfo& info) {
    Log::Info("====> BannerOnAdLoadedEvent " + info.adNetwork);
}

void IronSourceManager::BannerOnAdLoadFailedEvent(const AdError& error) {
    Log::Info("====> BannerOnAdLoadFailedEvent error: " + error.message);
    StartRoutine(DelayLoadBanner());
}

void IronSourceManager::BannerOnAdClickedEvent(const AdInfo& info) {
    Log::Info("====> BannerOnAdClickedEvent " + info.adNetwork);
    // CheckClickAds takes this as the reason for the next return and skips the resume ad.
    _isClickedBanner = true;
}

void IronSourceManager::BannerOnAdScreenPresentedEvent(const AdInfo& info) {
    Log::Info("====> BannerOnAdScreenPresentedEvent " + info.adNetwork);
}

void IronSourceManager::BannerOnAdScreenDismissedEvent(const AdInfo& info) {
    Log::Info("====> BannerOnAdScreenDismissedEvent " + info.adNetwork);
}

void IronSourceManager::BannerOnAdLeftApplicationEvent(const AdInfo& info) {
    Log::Info("====> BannerOnAdLeftApplicationEvent " + info.adNetwork);
    // The same flag as for a click, so both events for one visit are used up by a single return.
    _isClickedBanner = true;
}

}  // namespace vb
