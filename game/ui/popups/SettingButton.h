#pragma once

#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Configs.h"

namespace vb {

class Image;
struct Sprite;
template <class T>
class Fields;

// One switch of the settings popup (music, sound or vibration): shows the stored setting and
// flips it when pressed. On a button inside the settings popup.
class SettingButton : public Component {
public:
    static void DeclareFields(Fields<SettingButton>& fields);

    void CheckState();
    void ChangeState(bool isOn);
    void OnClickBtn();

    Configs::SETTING_BUTTON State() const { return state; }

protected:
    void OnCreated() override;

private:
    std::vector<AssetRef<Sprite>> _listBgBtn;
    Configs::SETTING_BUTTON state = Configs::SETTING_BUTTON::MUSIC;
    std::vector<Ref<GameObject>> _listIcon;
    Ref<Image> _myBg;
};

}  // namespace vb
