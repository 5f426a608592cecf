#include "game/ui/MainView.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/PictureSet.h"
#include "engine/render/VectorArt.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/core/UserData.h"
#include "game/play/GamePlay.h"
#include "game/ui/Lobby.h"

namespace vb {

void MainView::DeclareFields(Fields<MainView>& fields) {
    fields.Field("_gamePlay", &MainView::_gamePlay).Field("_lobby", &MainView::_lobby);
}

void MainView::ShowLobby() {
    GamePlay* play = _gamePlay.Get();
    if (play && play->GetGameObject().ActiveSelf()) {
        // Leaving a finished doll: her choices are not resumed.
        if (play->IsCompleteDoll())
            if (UserData* data = UserData::Instance()) data->ResetPlayData();
    }
    if (play) play->GetGameObject().SetActive(false);
    if (Lobby* lobby = _lobby.Get()) lobby->GetGameObject().SetActive(true);
    // The doll and her step are gone from the screen: their pictures go with them.
    VectorArt::ReleaseUnusedSoon();
}

void MainView::ShowGamePlay(int dollIndex) {
    Log::Info("===================> load doll index " + std::to_string(dollIndex));
    GamePlay* play = _gamePlay.Get();
    if (play) play->GetGameObject().SetActive(true);
    if (Lobby* lobby = _lobby.Get()) lobby->GetGameObject().SetActive(false);
    UserData::SetCurrentDoll(dollIndex);
    if (play) play->GenerateDoll();
    // The lobby's previews and backdrop are not drawn in play.
    VectorArt::ReleaseUnusedSoon();
}

int MainView::PreparePlayPictures() {
    GamePlay* play = _gamePlay.Get();
    if (!play || play->GetGameObject().ActiveSelf()) return 0;
    // Asked, not held: the view's own draws take them up when it shows.
    PictureSet set;
    for (const GameObject* part : play->InterfaceParts())
        Canvas::AddScreenPictures(*part, set, true);
    const int asked = set.AskAll();
    Log::Info("Play view: " + std::to_string(asked) + " of " + std::to_string(set.Size()) +
              " interface pictures made ahead");
    return asked;
}

void MainView::ClickClear() {
    Prefs::DeleteAll();
}

}  // namespace vb
