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
class Sprite;

// What a step may ask of the play and the shell around it (moving on, the doll in play, the
// analytics, a question, the loading overlay, the lobby, the celebration of a finished doll), so
// that steps never name the controller's or the interface's classes. Each ask does nothing when
// the play or the shell is not there (a step alone in a test).
class StepHost {
public:
    // The step on screen is done: the play moves on to the next one.
    static void CompleteStep();
    // The completion screen is done: the play resumes at the step its counters stand on.
    static void ResumeAfterCompletion();
    // The doll in play, or null.
    static DollController* CurrentDoll();
    // The record of the doll in play, or null.
    static std::shared_ptr<const DollDataSO> CurrentDollData();
    // The step's state changed: the next and back buttons follow it.
    static void UpdateNavigation();
    // The next and back buttons go, for a step that brings its own.
    static void HideNavigation();
    // One step forward (positive) or back (negative), as the arrows do.
    static void Navigate(int direction);
    // A catalog cell was chosen; with the effect (the player's own tap) the item pops on her.
    static void WearItem(ItemCatalog& item, bool isEnableEffect);
    static void WearVariant(const std::shared_ptr<const ItemWearableSO>& data, int index,
                            bool isEnableEffect = false);
    static void ShowBackground(const AssetRef<Sprite>& sprite);
    // The camera that frames the photo, or null.
    static Camera* PhotoCamera();
    // The photo's backdrop takes the chosen background.
    static void SetUpPhotoBackground();
    // The doll in play is finished; the photo is the number of the one saved of her, -1: none.
    static void MarkDollFinished(int photo);
    static bool IsDollFinished();
    // The number of the photo saved of the finished doll, or -1.
    static int DollPhoto();
    // The next doll is loaded (behind the loading overlay) and her play begins.
    static void StartDoll();
    static void LogEvent(const std::string& name);
    static void AskConfirm(const std::string& text, std::function<void()> accept,
                           std::function<void()> decline, const std::string& textConfirm,
                           const std::string& textDecline);
    // A load is coming: the loading overlay's pictures are made ahead.
    static void PrepareLoading();
    static void ShowLobby();
    // The photo is the number of the one saved of the doll just finished.
    static void CelebrateDoll(int photo);
};

}  // namespace vb
