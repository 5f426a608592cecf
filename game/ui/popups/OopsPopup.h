#pragma once

#include "engine/core/Ref.h"
#include "game/ui/Popup.h"

namespace vb {

// A small "oops" notice with a close button. Carried by the game; nothing opens it.
class OopsPopup : public Popup {
public:
    static void DeclareFields(Fields<OopsPopup>& fields);

    void OnClickClose();

protected:
    void OnCreated() override;

private:
    Ref<Button> _btnClose;
};

}  // namespace vb
