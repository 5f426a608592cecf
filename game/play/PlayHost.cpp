/*
 * Forwards what steps ask for to whatever handles it: the play controller for most calls, and the
 * UI manager, main view, analytics or celebration for the rest. The host has no fields and looks
 * an instance up anew on each call that needs one, so the same host serves while controllers come
 * and go. Where the instance is missing, commands are dropped and queries answer with null, false
 * or -1.
 */
#include "game/play/PlayHost.h"

#include "game/play/GamePlay.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/DollCelebration.h"
#include "game/ui/MainView.h"
#include "game/ui/UIManager.h"

namespace vb {

// Built on the first call and kept until the program ends, so steps can hold a reference to it.
PlayHost& PlayHost::Shared() {
    static PlayHost host;
    return host;
}

// The flag is all that separates this from ResumeAfterCompletion: both enter the controller's
// CompleteStep, with false here and true there.
void PlayHost::CompleteStep() {
    if (GamePlay* play = GamePlay::Instance()) play->CompleteStep(false);
}

void PlayHost::ResumeAfterCompletion() {
    if (GamePlay* play = GamePlay::Instance()) play->CompleteStep(true);
}

DollController* PlayHost::CurrentDoll() {
    GamePlay* play = GamePlay::Instance();
    return play ? play->CurrentDoll() : nullptr;
}

void PlayHost::UpdateNavigation() {
    if (GamePlay* play = GamePlay::Instance()) play->CheckNavigateButton();
}

std::shared_ptr<const DollDataSO> PlayHost::CurrentDollData() {
    GamePlay* play = GamePlay::Instance();
    return play ? play->CurrentDollData() : nullptr;
}

void PlayHost::HideNavigation() {
    if (GamePlay* play = GamePlay::Instance()) play->HideNavigateButtons();
}

void PlayHost::Navigate(int direction) {
    if (GamePlay* play = GamePlay::Instance()) play->OnClickNavigate(direction);
}

void PlayHost::WearItem(ItemCatalog& item, bool isEnableEffect) {
    if (GamePlay* play = GamePlay::Instance()) play->CheckSelectCatalog(item, isEnableEffect);
}

void PlayHost::WearVariant(const std::shared_ptr<const ItemWearableSO>& data, int index,
                           bool isEnableEffect) {
    if (GamePlay* play = GamePlay::Instance())
        play->CheckSelectVariable(data, index, isEnableEffect);
}

void PlayHost::ShowBackground(const AssetRef<Sprite>& sprite) {
    if (GamePlay* play = GamePlay::Instance()) play->UpdateGamePlayBg(sprite);
}

Camera* PlayHost::PhotoCamera() {
    GamePlay* play = GamePlay::Instance();
    return play ? play->CaptureCamera() : nullptr;
}

void PlayHost::SetUpPhotoBackground() {
    if (GamePlay* play = GamePlay::Instance()) play->SetUpScreenShotBg();
}

void PlayHost::MarkDollFinished(int photo) {
    if (GamePlay* play = GamePlay::Instance()) play->MarkCompleteDoll(photo);
}

bool PlayHost::IsDollFinished() {
    GamePlay* play = GamePlay::Instance();
    return play && play->IsCompleteDoll();
}

// Here -1 means there is no play to ask, so a caller has to test for it before using the result as
// an index.
int PlayHost::DollPhoto() {
    GamePlay* play = GamePlay::Instance();
    return play ? play->DollPhoto() : -1;
}

void PlayHost::StartDoll() {
    if (GamePlay* play = GamePlay::Instance()) play->GenerateDoll();
}

void PlayHost::LogEvent(const std::string& name) {
    if (FirebaseManager* analytics = FirebaseManager::Instance()) analytics->LogEvent(name);
}

// Without a UI manager neither callback runs, so a caller cannot count on an answer.
void PlayHost::AskConfirm(const std::string& text, std::function<void()> accept,
                          std::function<void()> decline, const std::string& textConfirm,
                          const std::string& textDecline) {
    if (UIManager* ui = UIManager::Instance())
        ui->ShowConfirmPopup(text, std::move(accept), std::move(decline), textConfirm, textDecline);
}

void PlayHost::PrepareLoading() {
    if (UIManager* ui = UIManager::Instance()) ui->PrepareLoading();
}

void PlayHost::ShowLobby() {
    if (MainView* view = MainView::Instance()) view->ShowLobby();
}

// The one forwarded call with no instance check of its own: the static Show takes it from there.
void PlayHost::CelebrateDoll(int photo) {
    DollCelebration::Show(photo);
}

}  // namespace vb
