/*
 * Enters the app shell's component classes into a type registry, each under a text name. Register
 * is the single entry point: it works straight down its list and keeps no state of its own.
 * Classes with fields to fill go through DeclareType, while the plain scene services get a bare
 * Fields object. Order matters where the popup base has to precede the classes built on it.
 */
#include "game/ui/ShellContentTypes.h"

#include "engine/content/Fields.h"
#include "game/core/UserData.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseData.h"
#include "game/services/FirebaseManager.h"
#include "game/services/IronSourceManager.h"
#include "game/ui/AlbumPopup.h"
#include "game/ui/DollCelebration.h"
#include "game/ui/DollPhoto.h"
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

void ShellContentTypes::Register(TypeRegistry& r) {
    // Scene services without content values: only their names, so scenes can hold them.
    Fields<GameManager>("GameManager", r);
    // The temporary ends with its statement and has no Field call chained to it, so the type gets
    // a name and no fields.
    Fields<UserData>("UserData", r);
    Fields<AdsManager>("AdsManager", r);
    Fields<IronSourceManager>("IronSourceManager", r);
    Fields<FirebaseManager>("FirebaseManager", r);
    Fields<FirebaseData>("FirebaseData", r);

    // The name is a literal separate from the class, so renaming a C++ class does not change its
    // registered name.
    DeclareType<LoadingScreen>(r, "LoadingScreen");
    DeclareType<Toast>(r, "Toast");
    DeclareType<DollCelebration>(r, "DollCelebration");
    DeclareType<UIManager>(r, "UIManager");
    DeclareType<MainView>(r, "MainView");
    DeclareType<Lobby>(r, "Lobby");
    // The base first: the popups inherit its fields.
    DeclareType<Popup>(r, "Popup");
    DeclareType<SettingButton>(r, "SettingButton");
    DeclareType<SettingPopup>(r, "SettingPopup");
    DeclareType<Star>(r, "Star");
    DeclareType<RatingPopup>(r, "RatingPopup");
    DeclareType<ConfirmPopup>(r, "ConfirmPopup");
    DeclareType<WarningPopup>(r, "WarningPopup");
    DeclareType<RewardButton>(r, "RewardButton");
    DeclareType<DailyRewardPopup>(r, "DailyRewardPopup");
    DeclareType<OopsPopup>(r, "OopsPopup");
    DeclareType<DollPhoto>(r, "DollPhoto");
    DeclareType<AlbumPopup>(r, "AlbumPopup");
}

}  // namespace vb
