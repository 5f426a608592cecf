#include "game/ui/ShellContentTypes.h"

#include "engine/content/Fields.h"
#include "game/core/UserData.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseData.h"
#include "game/services/FirebaseManager.h"
#include "game/services/IronSourceManager.h"
#include "game/ui/GameManager.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/Lobby.h"
#include "game/ui/MainView.h"
#include "game/ui/Popup.h"
#include "game/ui/Toast.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/ConfirmPopup.h"
#include "game/ui/popups/DailyRewardPopup.h"
#include "game/ui/popups/OopsPopup.h"
#include "game/ui/popups/RatingPopup.h"
#include "game/ui/popups/RewardButton.h"
#include "game/ui/popups/SettingButton.h"
#include "game/ui/popups/SettingPopup.h"
#include "game/ui/popups/Star.h"
#include "game/ui/popups/WarningPopup.h"

namespace vb {

namespace {
template <class T>
void Declare(TypeRegistry& registry, const char* name) {
    Fields<T> fields(name, registry);
    T::DeclareFields(fields);
}
}  // namespace

void ShellContentTypes::Register(TypeRegistry& r) {
    // Scene services without content values: only their names, so scenes can hold them.
    Fields<GameManager>("GameManager", r);
    Fields<UserData>("UserData", r);
    Fields<AdsManager>("AdsManager", r);
    Fields<IronSourceManager>("IronSourceManager", r);
    Fields<FirebaseManager>("FirebaseManager", r);
    Fields<FirebaseData>("FirebaseData", r);

    Declare<LoadingScreen>(r, "LoadingScreen");
    Declare<Toast>(r, "Toast");
    Declare<UIManager>(r, "UIManager");
    Declare<MainView>(r, "MainView");
    Declare<Lobby>(r, "Lobby");
    // The base first: the popups inherit its fields.
    Declare<Popup>(r, "Popup");
    Declare<SettingButton>(r, "SettingButton");
    Declare<SettingPopup>(r, "SettingPopup");
    Declare<Star>(r, "Star");
    Declare<RatingPopup>(r, "RatingPopup");
    Declare<ConfirmPopup>(r, "ConfirmPopup");
    Declare<WarningPopup>(r, "WarningPopup");
    Declare<RewardButton>(r, "RewardButton");
    Declare<DailyRewardPopup>(r, "DailyRewardPopup");
    Declare<OopsPopup>(r, "OopsPopup");
}

}  // namespace vb
