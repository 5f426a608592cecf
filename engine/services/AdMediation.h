#pragma once

#include <functional>
#include <string>

namespace vb {

// The kinds of ad a mediation SDK serves.
enum class AdKind { INTERSTITIAL, REWARDED, BANNER };

// What the SDK tells about the ad behind an event.
struct AdInfo {
    std::string adNetwork;
    std::string instanceId;
    std::string instanceName;
    std::string adUnit;
};

// Why a load or show failed.
struct AdError {
    int code = 0;
    std::string message;
};

// One paid impression with its revenue in US dollars. Empty when the SDK sent no data.
struct ImpressionData {
    std::string adNetwork;
    std::string instanceId;
    std::string instanceName;
    std::string adUnit;
    double revenue = 0;
    bool present = false;

    [[nodiscard]] bool Empty() const { return !present; }
};

// The placements a banner may take.
enum class BannerPosition { TOP, BOTTOM };
enum class BannerSize { BANNER, LARGE, SMART };

// The handlers the SDK calls, always on the main thread. An empty handler drops the event.
struct AdMediationListener {
    std::function<void()> sdkInitializationCompleted;
    std::function<void(const AdInfo&)> interstitialReady;
    std::function<void(const AdError&)> interstitialLoadFailed;
    std::function<void(const AdInfo&)> interstitialOpened;
    std::function<void(const AdInfo&)> interstitialClicked;
    std::function<void(const AdInfo&)> interstitialShowSucceeded;
    std::function<void(const AdError&, const AdInfo&)> interstitialShowFailed;
    std::function<void(const AdInfo&)> interstitialClosed;
    std::function<void(const AdInfo&)> rewardedOpened;
    std::function<void(const AdInfo&)> rewardedClosed;
    std::function<void(const AdInfo&)> rewardedAvailable;
    std::function<void()> rewardedUnavailable;
    std::function<void(const AdError&, const AdInfo&)> rewardedShowFailed;
    std::function<void(const AdInfo&)> rewardedRewarded;
    std::function<void(const AdInfo&)> rewardedClicked;
    std::function<void(const AdInfo&)> bannerLoaded;
    std::function<void(const AdError&)> bannerLoadFailed;
    std::function<void(const AdInfo&)> bannerClicked;
    std::function<void(const AdInfo&)> bannerScreenPresented;
    std::function<void(const AdInfo&)> bannerScreenDismissed;
    std::function<void(const AdInfo&)> bannerLeftApplication;
    std::function<void(const ImpressionData&)> impressionDataReady;
};

// The ad-mediation SDK as the game uses it: start-up with consent and meta data, one
// interstitial, one rewarded ad and one banner, and events back through the listener in later
// frames. Installed in Services; the local stand-in is LocalAdMediation.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetListener(AdMediationListener listener) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    [[nodiscard]] virtual std::string PluginVersion() const = 0;
    // Starts the SDK; sdkInitializationCompleted follows in a later frame.
    virtual void Init(const std::string& appKey) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    [[nodiscard]] virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowRewarded() = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position, bool adaptive) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace vb
