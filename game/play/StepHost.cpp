/*
 * Forwards what steps ask to the play controller, the interface and the analytics. Each call
 * through an Instance looks it up afresh and keeps no pointer, so a service may come and go
 * between calls. When it is absent, commands are dropped and queries answer null, false or -1. The
 * header declares these functions pure, so a concrete host must override each of them and can
 * reach a body here only by a qualified call.
 */
#include "game/play/StepHost.h"

#include "game/play/GamePlay.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/DollCelebration.h"
#include "game/ui/MainView.h"
#include "game/ui/UIManager.h"

namespace vb {

// False asks for the ordinary advance to the next step; ResumeAfterCompletion passes true to the
// same controller method to stay on the current counter.
void StepHost::CompleteStep() {
    if (GamePlay* play = GamePlay::Instance()) play->CompleteStep(false);
}

void StepHost::ResumeAfterCompletion() {
    if (GamePlay* play = GamePlay::Instance()) play->CompleteStep(true);
}

DollController* StepHost::CurrentDoll() {
    GamePlay* play = GamePlay::Instance();
    return play ? play->CurrentDoll() : nullptr;
}

void StepHost::UpdateNavigation() {
    if (GamePlay* play = GamePlay::Instance()) play->CheckNavigateButton();
}

// Null has two sources, no controller or no record in it, and callers such as the completion
// screen treat both alike.
std::shared_ptr<const DollDataSO> StepHost::CurrentDollData() {
    GamePlay* play = GamePlay::Instance();
    return play ? play->CurrentDollData() : nullptr;
}

void StepHost::HideNavigation() {
    if (GamePlay* play = GamePlay::Instance()) play->HideNavigateButtons();
}

void StepHost::Navigate(int direction) {
    if (GamePlay* play = GamePlay::Instance()) play->OnClickNavigate(direction);
}

void StepHost::WearItem(ItemCatalog& item, bool isEnableEffect) {
    if (GamePlay* play = GamePlay::Instance()) play->CheckSelectCatalog(item, isEnableEffect);
}

void StepHost::WearVariant(const std::shared_ptr<const ItemWearableSO>& data, int index,
                           bool isEnableEffect) {
    if (GamePlay* play = GamePlay::Instance())
        play->CheckSelectVariable(data, index, isEnableEffect);
}

void StepHost::ShowBackground(const AssetRef<Sprite>& sprite) {
    if (GamePlay* play = GamePlay::Instance()) play->UpdateGamePlayBg(sprite);
}

Camera* StepHost::PhotoCamera() {
    GamePlay* play = GamePlay::Instance();
    return play ? play->CaptureCamera() : nullptr;
}

void StepHost::SetUpPhotoBackground() {
    if (GamePlay* play = GamePlay::Instance()) play->SetUpScreenShotBg();
}

void StepHost::MarkDollFinished(int photo) {
    if (GamePlay* play = GamePlay::Instance()) play->MarkCompleteDoll(photo);
}

// Without a controller the doll counts as unfinished.
bool StepHost::IsDollFinished() {
    GamePlay* play = GamePlay::Instance();
    return play && play->IsCompleteDoll();
}

int StepHost::DollPhoto() {
    GamePlay* play = GamePlay::Instance();
    // The fallback is -1 and not 0, since -1 is the value that stands for no photo.
    return play ? play->DollPhoto() : -1;
}

void StepHost::StartDoll() {
    if (GamePlay* play = GamePlay::Instance()) play->GenerateDoll();
}

void StepHost::LogEvent(const std::string& name) {
    if (FirebaseManager* analytics = FirebaseManager::Instance()) analytics->LogEvent(name);
}

// Without the interface manager neither callback runs, so a step must not count on getting an
// answer. The callbacks are moved on and are not kept here.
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

// Goes straight to the celebration, so it does not depend on a controller or a view being present.
void StepHost::CelebrateDoll(int photo) {
    DollCelebration::Show(photo);
}

}  // namespace vb
