#include "game/play/StepHost.h"

#include "game/play/GamePlay.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/DollCelebration.h"
#include "game/ui/MainView.h"
#include "game/ui/UIManager.h"

namespace vb {

void StepHost::CompleteStep() {
    if (GamePlay* play = GamePlay::Instance()) play->CompleteStep(false);
}

DollController* StepHost::CurrentDoll() {
    GamePlay* play = GamePlay::Instance();
    return play ? play->CurrentDoll() : nullptr;
}

void StepHost::UpdateNavigation() {
    if (GamePlay* play = GamePlay::Instance()) play->CheckNavigateButton();
}

void StepHost::LogEvent(const std::string& name) {
    if (FirebaseManager* analytics = FirebaseManager::Instance()) analytics->LogEvent(name);
}

void StepHost::AskConfirm(const std::string& text, std::function<void()> accept,
                          std::function<void()> decline, const std::string& textConfirm,
                          const std::string& textDecline) {
    if (UIManager* ui = UIManager::Instance())
        ui->ShowConfirmPopup(text, std::move(accept), std::move(decline), textConfirm, textDecline);
}

void StepHost::PrepareLoading() {
    if (UIManager* ui = UIManager::Instance()) ui->PrepareLoading();
}

void StepHost::ShowLobby() {
    if (MainView* view = MainView::Instance()) view->ShowLobby();
}

void StepHost::CelebrateDoll(int photo) {
    DollCelebration::Show(photo);
}

}  // namespace vb
