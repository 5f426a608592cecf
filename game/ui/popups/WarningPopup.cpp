/*
 * Binds the warning's cancel and confirm buttons to separate handlers that do the same thing: hide
 * the popup and play the click sound. Neither handler reports the choice, so a caller cannot tell
 * from them which button was pressed.
 */
#include "game/ui/popups/WarningPopup.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "game/ui/UiSounds.h"

namespace vb {

void WarningPopup::DeclareFields(Fields<WarningPopup>& fields) {
    fields.Inherit<Popup>()
        .Field("_btnCancel", &WarningPopup::_btnCancel)
        .Field("_btnConfirm", &WarningPopup::_btnConfirm);
}

void WarningPopup::OnCreated() {
    Bind(_btnCancel, [this] { OnClickCancel(); });
    Bind(_btnConfirm, [this] { OnClickConfirm(); });
}

void WarningPopup::OnClickCancel() {
    OnClickHide();
    PlayButtonSound();
}

void WarningPopup::OnClickConfirm() {
    OnClickHide();
    PlayButtonSound();
}

}  // namespace vb
