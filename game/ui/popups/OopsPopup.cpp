/*
 * Registers the notice's close button as a content field and, once the popup is created, binds it
 * to a handler that hides the popup and plays the click sound.
 */
#include "game/ui/popups/OopsPopup.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "game/ui/UiSounds.h"

namespace vb {

void OopsPopup::DeclareFields(Fields<OopsPopup>& fields) {
    fields.Inherit<Popup>().Field("_btnClose", &OopsPopup::_btnClose);
}

void OopsPopup::OnCreated() {
    Bind(_btnClose, [this] { OnClickClose(); });
}

void OopsPopup::OnClickClose() {
    OnClickHide();
    PlayButtonSound();
}

}  // namespace vb
