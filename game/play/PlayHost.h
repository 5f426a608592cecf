#pragma once

#include "game/play/StepHost.h"

namespace vb {

// The host of the steps of the play view: each ask goes to the play controller or the shell,
// and does nothing when they are not there (a step alone in a test). One serves the whole game,
// as the controller it asks is the one of the play view, whichever is up.
class PlayHost final : public StepHost {
public:
    // The host the stage gives its steps, and that of a step made outside the stage.
    static PlayHost& Shared();

    void CompleteStep() override;
    void ResumeAfterCompletion() override;
    DollController* CurrentDoll() override;
    std::shared_ptr<const DollDataSO> CurrentDollData() override;
    void UpdateNavigation() override;
    void HideNavigation() override;
    void Navigate(int direction) override;
    void WearItem(ItemCatalog& item, bool isEnableEffect) override;
    void WearVariant(const std::shared_ptr<const ItemWearableSO>& data, int index,
                     bool isEnableEffect) override;
    void ShowBackground(const AssetRef<Sprite>& sprite) override;
    Camera* PhotoCamera() override;
    void SetUpPhotoBackground() override;
    void MarkDollFinished(int photo) override;
    bool IsDollFinished() override;
    int DollPhoto() override;
    void StartDoll() override;
    void LogEvent(const std::string& name) override;
    void AskConfirm(const std::string& text, std::function<void()> accept,
                    std::function<void()> decline, const std::string& textConfirm,
                    const std::string& textDecline) override;
    void PrepareLoading() override;
    void ShowLobby() override;
    void CelebrateDoll(int photo) override;
};

}  // namespace vb
