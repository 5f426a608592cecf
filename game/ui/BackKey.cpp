/*
 * Offers one key press to the interface's layers from the front backwards, and the first one that
 * is up takes it and returns. The order of the checks is therefore the priority.
 */
#include "game/ui/BackKey.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/play/GamePlay.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/MainView.h"
#include "game/ui/Popup.h"
#include "game/ui/UIManager.h"

namespace vb {

void BackKey::Press() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (LoadingScreen* loading = ui->GetLoadingScreen();
        loading && loading->GetGameObject().ActiveInHierarchy())
        return;
    if (Popup* top = ui->TopPopup()) {
        // A popup still popping in or out takes no taps, and no back key either.
        if (top->IsAllowClick()) top->OnBack();
        // Reached even when the popup refused the press, which therefore doesn't fall through to
        // the play beneath.
        return;
    }
    MainView* view = MainView::Instance();
    GamePlay* play = view ? view->GetGamePlay() : nullptr;
    if (play && play->GetGameObject().ActiveInHierarchy()) {
        play->OnBack();
        return;
    }
    ui->ShowConfirmPopup(
        "Quit the game?", [] { Application::Quit(); }, [] {}, "YES", "NO");
}

}  // namespace vb
