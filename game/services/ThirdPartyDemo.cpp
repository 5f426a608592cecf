/*
 * Passes three button clicks on to the ad service, two to the same call and one with callbacks
 * that just log the outcome; without an AdsManager instance a click does nothing.
 */
#include "game/services/ThirdPartyDemo.h"

#include "engine/core/Log.h"
#include "game/services/AdsManager.h"

namespace vb {

void ThirdPartyDemo::OnClickTest() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterAds();
}

void ThirdPartyDemo::OnClickInter() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterAds();
}

void ThirdPartyDemo::OnClickReward() {
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardAds([] { Log::Info("Show reward success"); },
                           [] { Log::Info("Show reward failed"); });
}

}  // namespace vb
