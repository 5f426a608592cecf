/*
 * Repaints a row of stars for a chosen rank and opens the store page when that rank is the top
 * one. A pressed Star calls SetStar and then OnClickClose on this popup.
 */
#include "game/ui/popups/RatingPopup.h"

#include "engine/content/Fields.h"
#include "engine/device/DeviceServices.h"
#include "engine/ui/Button.h"
#include "game/services/AdsManager.h"
#include "game/ui/UiSounds.h"
#include "game/ui/popups/Star.h"

namespace vb {

namespace {
constexpr int TOP_RATING = 5;
}  // namespace

void RatingPopup::DeclareFields(Fields<RatingPopup>& fields) {
    fields.Inherit<Popup>()
        .Field("_listStars", &RatingPopup::_listStars)
        .Field("_btnClose", &RatingPopup::_btnClose);
}

void RatingPopup::OnCreated() {
    // Without this back reference Star::OnClickStar returns early and the press does nothing.
    for (const Ref<Star>& star : _listStars)
        if (Star* s = star.Get()) s->SetRatingPopup(this);
    Bind(_btnClose, [this] { OnClickClose(); });
}

void RatingPopup::SetUpRatingPopup() {
    SetStar(0);
}

void RatingPopup::SetStar(int index) {
    // Every star is repainted, so a lower rank also unlights: index 3 lights ranks up to 3 and
    // darkens 4 and 5.
    for (const Ref<Star>& star : _listStars)
        if (Star* s = star.Get()) s->ChangeState(s->GetStarIndex() <= index);
    if (index != TOP_RATING) return;
    // Coming back from the store must not greet the player with an interstitial.
    if (AdsManager* ads = AdsManager::Instance()) ads->_isRating = true;
    DeviceServices::Current().OpenUrl(STORE_URL);
}

void RatingPopup::OnClickClose() {
    OnClickHide();
    PlayButtonSound();
}

}  // namespace vb
