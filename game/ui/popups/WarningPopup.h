#pragma once

#include "engine/core/Ref.h"
#include "game/ui/Popup.h"

namespace vb {

// A warning with cancel and confirm buttons, both of which simply close it. Carried by the
// game, made and reused by UIManager.
class WarningPopup : public Popup {
public:
    static void DeclareFields(Fields<WarningPopup>& fields);

    void OnClickCancel();
    void OnClickConfirm();

protected:
    void OnCreated() override;

private:
    Ref<Button> _btnCancel;
    Ref<Button> _btnConfirm;
};

}  // namespace vb
