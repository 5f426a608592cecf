#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/Popup.h"

namespace vb {

class SettingButton;

// The settings popup: the music, sound and vibration switches and a close button. Made and
// reused by UIManager.
class SettingPopup : public Popup {
public:
    static void DeclareFields(Fields<SettingPopup>& fields);

    void SetUpSettingPopup();
    void OnClickClose();

protected:
    void OnCreated() override;

private:
    void CheckButtonState();

    std::vector<Ref<SettingButton>> _listBtn;
    Ref<Button> _btnClose;
};

}  // namespace vb
