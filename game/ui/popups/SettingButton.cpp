/*
 * Shows one stored setting as a background and icon pair, and flips it on a press. The settings
 * live in UserData; this component keeps only which one it stands for. SettingPopup calls
 * CheckState to load the display, while a press writes the new value first and then repaints from
 * what UserData reports.
 */
#include "game/ui/popups/SettingButton.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/services/SFXManager.h"
#include "game/ui/UiSounds.h"

namespace vb {

void SettingButton::DeclareFields(Fields<SettingButton>& fields) {
    fields.Field("_listBgBtn", &SettingButton::_listBgBtn)
        .Field("state", &SettingButton::state)
        .Field("_listIcon", &SettingButton::_listIcon);
}

void SettingButton::OnCreated() {
    // ChangeState draws on this cached image; until it is set, the background is skipped and only
    // the icons switch.
    _myBg = Ref<Image>(GetComponent<Image>());
    if (Button* button = GetComponent<Button>())
        button->OnClick().AddListener([this] { OnClickBtn(); });
}

void SettingButton::CheckState() {
    UserData* data = UserData::Instance();
    // With no UserData the switch keeps its present look.
    if (!data) return;
    switch (state) {
        case Configs::SETTING_BUTTON::MUSIC:
            ChangeState(data->IsMusic());
            break;
        case Configs::SETTING_BUTTON::SOUND:
            ChangeState(data->IsSound());
            break;
        case Configs::SETTING_BUTTON::VIBRATE:
            ChangeState(data->IsVibrate());
            break;
    }
}

void SettingButton::ChangeState(bool isOn) {
    // Both lists hold the off look at 0 and the on look at 1. For isOn true, icon 0 is hidden and
    // icon 1 shown; entries past the second are left alone.
    const size_t index = isOn ? 1 : 0;
    if (Image* bg = _myBg.Get(); bg && index < _listBgBtn.size() && _listBgBtn[index].Asset())
        bg->SetSprite(*_listBgBtn[index].Asset());
    for (size_t i = 0; i < _listIcon.size() && i < 2; ++i)
        if (GameObject* icon = _listIcon[i].Get()) icon->SetActive(i == index);
}

void SettingButton::OnClickBtn() {
    UserData* data = UserData::Instance();
    SFXManager* sfx = SFXManager::Instance();
    if (data) {
        switch (state) {
            case Configs::SETTING_BUTTON::VIBRATE:
                data->SetIsVibrate(!data->IsVibrate());
                ChangeState(data->IsVibrate());
                // Called after the new value is stored, whichever way the switch went.
                Utils::Vibrate();
                break;
            case Configs::SETTING_BUTTON::SOUND:
                data->SetIsSound(!data->IsSound());
                ChangeState(data->IsSound());
                // Runs on both turning off and turning on, as does PlayMusic below; the stored
                // value is already the new one by then.
                if (sfx) sfx->StopStepAudio();
                break;
            case Configs::SETTING_BUTTON::MUSIC:
                data->SetIsMusic(!data->IsMusic());
                ChangeState(data->IsMusic());
                if (sfx) sfx->PlayMusic();
                break;
        }
    }
    // Last, so that turning sound off is silent and turning it on is heard.
    PlayButtonSound();
}

}  // namespace vb
