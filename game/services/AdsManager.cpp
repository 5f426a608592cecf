/*
 * Keeps a count of foreground seconds, weighs each step interstitial against it, and hands the ad
 * to the IronSourceManager bridge with a completion that zeroes the count. A return to the app
 * takes another path: OnAppFocus starts CheckClickAds, which reads and clears flags left by the
 * bridge and the rating popup before it asks for a resume ad. Events and revenue go to the
 * attribution service when there is one, and to the log either way.
 */
#include "game/services/AdsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DecimalText.h"
#include "engine/services/Services.h"
#include "game/services/FirebaseData.h"
#include "game/services/IronSourceManager.h"

namespace vb {

Ref<AdsManager> AdsManager::_instance;

namespace {

// Entries come out in key order, as std::map keeps them: a=1 and b=2 give "{a: 1, b: 2}", and an
// empty map gives "{}". The size test holds back the separator until something follows the brace.
std::string MapText(const AdsManager::EventValues& values) {
    std::string text = "{";
    for (const auto& [key, value] : values) {
        if (text.size() > 1) text += ", ";
        text += key + ": " + value;
    }
    return text + "}";
}

// The shortest text that reads back as the same double.
std::string NumberText(double value) {
    return DecimalText::Shortest(value);
}

}  // namespace

void AdsManager::OnCreated() {
    // The first component to register stays the instance; a later one does not displace it while
    // it lives.
    if (!_instance) _instance = Ref<AdsManager>(this);
    _timeInter = 0;
    if (Attribution* sdk = Services::GetAttribution())
        sdk->SetHost(Services::Settings().attribution.hostPrefix,
                     Services::Settings().attribution.hostName);
}

void AdsManager::OnStart() {
    if (Attribution* sdk = Services::GetAttribution()) {
        sdk->StartAdRevenue();
        Log::Info("====> Attribution ad revenue module started");
    }
}

void AdsManager::OnUpdate() {
    if (!_isInBackground) _timeInter += Time::DeltaTime();
}

// A step request runs its callback at once, with no ad, while the count is below the interval:
// with an interval of 30, a count of 29.9 is turned away and 30.0 goes on. A resume request skips
// that test and does not use callback.
void AdsManager::ShowInterAds(Action callback, bool isResume) {
    std::function<void()> completion;
    Ref<AdsManager> self(this);
    if (isResume) {
        Log::Info("Show ads resume");
        completion = [self] {
            if (self) self->_timeInter = 0;
        };
    } else {
        if (_timeInter < static_cast<float>(FirebaseData::AdsIntervalTime())) {
            if (callback) callback();
            return;
        }
        // Sent before the bridge is asked, so it counts requests that passed the interval, not ads
        // shown.
        PushEvent("af_inters_ad_eligible");
        Log::Info("Show ads inter");
        // The bridge holds this until the ad closes, so self is tested in case the component is
        // gone by then, and the next interval starts at the close.
        completion = [self, callback = std::move(callback)] {
            if (self) self->_timeInter = 0;
            if (callback) callback();
        };
    }
    // With nothing ready the bridge drops the completion: the timer keeps counting.
    if (IronSourceManager* bridge = IronSourceManager::Instance())
        bridge->ShowInterstitial(std::move(completion));
}

void AdsManager::ShowRewardAds(Action callbackSuccess, Action callbackFailed) {
    PushEvent("af_rewarded_ad_eligible");
    if (IronSourceManager* bridge = IronSourceManager::Instance())
        bridge->ShowReward(std::move(callbackSuccess), std::move(callbackFailed));
}

void AdsManager::ShowBannerAds(bool isShow) {
    if (IronSourceManager* bridge = IronSourceManager::Instance()) bridge->ShowBanner(isShow);
}

void AdsManager::PushEvent(const std::string& eventName, const EventValues& eventValue) {
    if (Attribution* sdk = Services::GetAttribution()) sdk->SendEvent(eventName, eventValue);
    Log::Info("====> af_sendEvent " + eventName + " " + MapText(eventValue));
}

void AdsManager::PushEvent(const std::string& eventName, const std::string& parameter,
                           const std::string& value) {
    if (Attribution* sdk = Services::GetAttribution())
        sdk->SendEvent(eventName, {{parameter, value}});
    Log::Info("====> af_sendEvent " + eventName + " " + parameter + " " + value);
}

void AdsManager::PushEvent(const std::string& eventName) {
    if (Attribution* sdk = Services::GetAttribution()) sdk->SendEvent(eventName, {});
    Log::Info("====> af_sendEvent " + eventName);
}

void AdsManager::LogAdRevenue(const std::string& adsNetwork, MediationNetwork network,
                              double revenue, const std::string& currency,
                              const EventValues& dictionary) {
    if (Attribution* sdk = Services::GetAttribution())
        sdk->LogAdRevenue(adsNetwork, network, revenue, currency, dictionary);
    Log::Info("==> Log ads revenue: NetworkName: " + adsNetwork +
              " - NetworkType: " + MediationNetworkName(network) +
              " - Revenue: " + NumberText(revenue) + " - Currency: " + currency +
              " - Dictionary: " + (dictionary.empty() ? std::string() : MapText(dictionary)));
}

void AdsManager::OnAppFocus(bool focused) {
    _isInBackground = !focused;
    // Only a return counts: a gain that follows a loss. The launch focus shows nothing, even
    // when these services start after it was sent and so never see it.
    if (!focused) {
        _wasAway = true;
        return;
    }
    if (!std::exchange(_wasAway, false)) return;
    StartRoutine(CheckClickAds(true));
}

// Decides whether a return earns a resume ad. The flags are read after the wait, so a bridge event
// that lands within those 0.8 seconds still counts.
Routine AdsManager::CheckClickAds(bool hasFocus) {
    co_await Wait::Seconds(0.8f);
    IronSourceManager* bridge = IronSourceManager::Instance();
    // A banner click comes first and clears both flags, so one return uses them up. The bridge
    // flags are tested ahead of the remote setting, so they are cleared even with resume ads off.
    if (bridge && bridge->_isClickedBanner) {
        bridge->_isClickedBanner = false;
        bridge->_isShowingAds = false;
        co_return;
    }
    if (bridge && bridge->_isShowingAds) {
        bridge->_isShowingAds = false;
        co_return;
    }
    if (!FirebaseData::IsResumeAds()) co_return;
    if (_isRating) {
        _isRating = false;
        co_return;
    }
    if (bridge) bridge->AppPause(hasFocus);
    ShowInterAds({}, true);
}

}  // namespace vb
