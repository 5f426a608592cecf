/*
 * Hands the daily-reward popup's members to the content system under string names and answers its
 * close button by hiding the popup and playing the click sound.
 */
#include "game/ui/popups/DailyRewardPopup.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/ui/UiSounds.h"
#include "game/ui/popups/RewardButton.h"

namespace vb {

void DailyRewardPopup::DeclareFields(Fields<DailyRewardPopup>& fields) {
    // The strings are written out apart from the members, so renaming a member leaves its key as
    // it was.
    fields.Inherit<Popup>()
        .Field("_listButton", &DailyRewardPopup::_listButton)
        .Field("_listRewardItem", &DailyRewardPopup::_listRewardItem)
        .Field("_btnClose", &DailyRewardPopup::_btnClose);
}

void DailyRewardPopup::OnCreated() {
    Bind(_btnClose, [this] { OnClickClose(); });
}

void DailyRewardPopup::OnClickClose() {
    OnClickHide();
    PlayButtonSound();
}

}  // namespace vb
