#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/Attribution.h"

namespace vb {

// The one door through which the game asks for ads and reports to the attribution service: it
// paces step-transition interstitials by the remote interval, shows one when the player comes
// back to the app, forwards rewarded and banner requests to IronSourceManager, and sends
// attribution events and ad revenue. A scene component in the main scene, reached through
// Instance.
class AdsManager : public Component {
public:
    using Action = std::function<void()>;
    using EventValues = std::map<std::string, std::string>;

    static AdsManager* Instance() { return _instance.Get(); }

    void ShowInterAds(Action callback = {}, bool isResume = false);
    void ShowRewardAds(Action callbackSuccess = {}, Action callbackFailed = {});
    void ShowBannerAds(bool isShow);

    void PushEvent(const std::string& eventName, const EventValues& eventValue);
    void PushEvent(const std::string& eventName, const std::string& parameter,
                   const std::string& value);
    void PushEvent(const std::string& eventName);

    void LogAdRevenue(const std::string& adsNetwork, MediationNetwork network, double revenue,
                      const std::string& currency, const EventValues& dictionary);

    [[nodiscard]] float TimeInter() const { return _timeInter; }

    // Set by the rating popup when it sends the player to the store: the next return to the
    // app skips its resume interstitial.
    bool _isRating = false;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAppFocus(bool focused) override;

private:
    Routine CheckClickAds(bool hasFocus);

    static Ref<AdsManager> _instance;

    float _timeInter = 0;
    bool _wasAway = false;  // focus was lost and has not come back yet
    // The interval counts foreground time only; frames may still run while the app is away.
    bool _isInBackground = false;
};

}  // namespace vb
