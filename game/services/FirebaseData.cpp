/*
 * Keeps three remote settings under their preference keys as typed values. Until one is written it
 * reads as its default: 25 seconds between ads, resume ads on, rating offer on. The values need no
 * instance; the component exists for Instance and for the flush at quit.
 */
#include "game/services/FirebaseData.h"

#include "engine/storage/Prefs.h"
#include "game/core/Utils.h"

namespace vb {

Ref<FirebaseData> FirebaseData::_instance;

int FirebaseData::AdsIntervalTime() {
    return Prefs::GetInt(ADS_INTERVAL, 25);
}
void FirebaseData::SetAdsIntervalTime(int value) {
    Prefs::SetInt(ADS_INTERVAL, value);
}
bool FirebaseData::IsResumeAds() {
    return Utils::IntToBool(Prefs::GetInt(RESUME_ADS, 1));
}
void FirebaseData::SetIsResumeAds(bool value) {
    Prefs::SetInt(RESUME_ADS, Utils::BoolToInt(value));
}
bool FirebaseData::IsRating() {
    return Utils::IntToBool(Prefs::GetInt(ENABLE_RATING, 1));
}
void FirebaseData::SetIsRating(bool value) {
    Prefs::SetInt(ENABLE_RATING, Utils::BoolToInt(value));
}

void FirebaseData::OnCreated() {
    if (!_instance) _instance = Ref<FirebaseData>(this);
}

// The setters do not flush, so this is where the values are explicitly written out.
void FirebaseData::OnAppQuit() {
    Prefs::Flush();
}

}  // namespace vb
