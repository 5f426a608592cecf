#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vb {

// The remote values that steer ads and the rating offer, kept in the preferences store with
// built-in defaults so the last fetched copy also governs later launches. A scene component in
// the main scene, reached through Instance; the values themselves are class-level.
class FirebaseData : public Component {
public:
    static inline const std::string ADS_INTERVAL = "ads_interval";
    static inline const std::string RESUME_ADS = "resume_ads";
    static inline const std::string ENABLE_RATING = "enable_rating";

    static FirebaseData* Instance() { return _instance.Get(); }

    // Minimum seconds between step-transition interstitials.
    static int AdsIntervalTime();
    static void SetAdsIntervalTime(int value);
    // Whether coming back to the app shows an interstitial.
    static bool IsResumeAds();
    static void SetIsResumeAds(bool value);
    // Whether the play controller may offer the rating popup.
    static bool IsRating();
    static void SetIsRating(bool value);

protected:
    void OnCreated() override;
    void OnAppQuit() override;

private:
    static Ref<FirebaseData> _instance;
};

}  // namespace vb
