/*
 * Refreshes the setting switches from stored data and handles the close button. SetUpSettingPopup
 * is what brings the switches up to date, since creation only binds the close button.
 */
#include "game/ui/popups/SettingPopup.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "game/ui/UiSounds.h"
#include "game/ui/popups/SettingButton.h"

namespace vb {

void SettingPopup::DeclareFields(Fields<SettingPopup>& fields) {
    fields.Inherit<Popup>()
        .Field("_listBtn", &SettingPopup::_listBtn)
        .Field("_btnClose", &SettingPopup::_btnClose);
}

void SettingPopup::OnCreated() {
    Bind(_btnClose, [this] { OnClickClose(); });
}

void SettingPopup::SetUpSettingPopup() {
    CheckButtonState();
}

void SettingPopup::CheckButtonState() {
    // Empty references are skipped, so a missing switch does not keep the others from refreshing.
    for (const Ref<SettingButton>& button : _listBtn)
        if (SettingButton* b = button.Get()) b->CheckState();
}

void SettingPopup::OnClickClose() {
    OnClickHide();
    PlayButtonSound();
}

}  // namespace vb
