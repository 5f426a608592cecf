#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/content/AssetRef.h"

namespace vb {

class Camera;
class DollController;
class DollDataSO;
class ItemCatalog;
class ItemWearableSO;

// What a step may ask of the play and the shell around it (moving on, the doll in play, the
// arrows, the catalog's choices, the photo, the analytics, a question, the loading overlay, the
// lobby, the celebration of a finished doll), so that steps never name the controller's or the
// interface's classes. The stage gives each step its host when it creates it; a test may give a
// step a fake one.
class StepHost {
public:
    virtual ~StepHost() = default;

    // The step on screen is done: the play moves on to the next one.
    virtual void CompleteStep() = 0;
    // The completion screen is done: the play resumes at the step its counters stand on.
    virtual void ResumeAfterCompletion() = 0;
    // The doll in play, or null.
    virtual DollController* CurrentDoll() = 0;
    // The record of the doll in play, or null.
    virtual std::shared_ptr<const DollDataSO> CurrentDollData() = 0;
    // The step's state changed: the next and back buttons follow it.
    virtual void UpdateNavigation() = 0;
    // The next and back buttons go, for a step that brings its own.
    virtual void HideNavigation() = 0;
    // One step forward (positive) or back (negative), as the arrows do.
    virtual void Navigate(int direction) = 0;
    // A catalog cell was chosen; with the effect (the player's own tap) the item pops on her.
    virtual void WearItem(ItemCatalog& item, bool isEnableEffect) = 0;
    virtual void WearVariant(const std::shared_ptr<const ItemWearableSO>& data, int index,
                             bool isEnableEffect) = 0;
    virtual void ShowBackground(const AssetRef<Sprite>& sprite) = 0;
    // The camera that frames the photo, or null.
    virtual Camera* PhotoCamera() = 0;
    // The photo's backdrop takes the chosen background.
    virtual void SetUpPhotoBackground() = 0;
    // The doll in play is finished; the photo is the number of the one saved of her, -1: none.
    virtual void MarkDollFinished(int photo) = 0;
    virtual bool IsDollFinished() = 0;
    // The number of the photo saved of the finished doll, or -1.
    virtual int DollPhoto() = 0;
    // The next doll is loaded (behind the loading overlay) and her play begins.
    virtual void StartDoll() = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void AskConfirm(const std::string& text, std::function<void()> accept,
                            std::function<void()> decline, const std::string& textConfirm,
                            const std::string& textDecline) = 0;
    // A load is coming: the loading overlay's pictures are made ahead.
    virtual void PrepareLoading() = 0;
    virtual void ShowLobby() = 0;
    // The photo is the number of the one saved of the doll just finished.
    virtual void CelebrateDoll(int photo) = 0;
};

}  // namespace vb
