#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "game/core/Configs.h"
#include "game/core/Singleton.h"
#include "game/play/PlayButtons.h"
#include "game/play/PlayCounters.h"
#include "game/play/PlayLoading.h"
#include "game/play/PlayStage.h"

namespace vb {

template <class T>
class Fields;
class Button;
class Camera;
class Catalog;
class DollController;
class DollDataSO;
class Image;
class IStep;
class ItemCatalog;
class ItemWearableSO;
class NavigationButton;
class ProgressBar;

// The play controller: loads the doll in play behind the loading overlay, builds her and has
// her dressed (PlayDressing), and walks her step sequence: it has each step put on the stage
// (PlayStage), dresses her for it, opens the catalog for selection steps, moves the saved step
// counters (PlayCounters), decides which arrows the buttons offer (PlayButtons) and inserts a
// completion screen when the play moves forward into a new phase. The one manager of the play
// view; it owns the doll, and through its stage the step on screen.
class GamePlay : public Singleton<GamePlay> {
public:
    using DollLoad = PlayLoading::DollLoad;
    using DollLoader = std::function<DollLoad(const std::string& path)>;

    static void DeclareFields(Fields<GamePlay>& fields);

    void GenerateDoll();
    // Advances the counters (unless isUtils: a completion screen resumes) and loads the step.
    void CompleteStep(bool isUtils);
    void OnClickNavigate(int direction);
    // The back key in play: the back arrow's step back while the arrow is offered, else the
    // home button's question.
    void OnBack();
    void CheckNavigateButton();
    // Hides the next and back buttons, for a step that brings its own.
    void HideNavigateButtons();
    void CheckSelectCatalog(ItemCatalog& item, bool isEnableEffect);
    // With isEnableEffect (the player's own tap) the item pops on the doll.
    void CheckSelectVariable(const std::shared_ptr<const ItemWearableSO>& data, int index,
                             bool isEnableEffect = false);
    bool CheckDefaultItem(const std::shared_ptr<const ItemWearableSO>& item) const;
    void ShowCatalog();
    void UpdateGamePlayBg(const AssetRef<Sprite>& sprite);
    // The photo's backdrop takes the chosen background; only the capture camera draws it.
    void SetUpScreenShotBg();
    // The photo is the number of the one saved of her; -1: none was.
    void MarkCompleteDoll(int photo = -1) {
        _isCompleteDoll = true;
        _dollPhoto = photo;
    }
    void OnClickSetting();
    void OnClickHome();

    DollController* CurrentDoll() const;
    const std::shared_ptr<const DollDataSO>& CurrentDollData() const { return _currentDollData; }
    bool IsPainCheek() const { return _isPaintCheek; }
    Camera* CaptureCamera() const { return _captureCamera.Get(); }
    bool IsCompleteDoll() const { return _isCompleteDoll; }
    int DollPhoto() const { return _isCompleteDoll ? _dollPhoto : -1; }

    // The step on screen (a sequence step or the completion screen), or null.
    IStep* CurrentStep() const;
    Configs::STEP_CATALOG LastStepCatalog() const { return _lastStepCatalog; }
    bool IsSad() const { return _isSad; }
    int CheekStepIndex() const { return _cheeckStepIndex; }
    bool IsLoading() const { return _loading.IsLoading(); }
    // The parts of the interface its first frame draws: the buttons and the catalog panel (the
    // progress bar shows the step's icon once a step is loaded).
    std::vector<const GameObject*> InterfaceParts() const;
    // The values told to the loading overlay during the last doll load, in order.
    const std::vector<float>& LoadReports() const { return _loading.Reports(); }
    // How the doll record is fetched; the resources' asynchronous load unless replaced.
    void SetDollLoader(DollLoader loader) { _dollLoader = std::move(loader); }
    // The discard table: leading entries of a slot's list the catalog never offers.
    static int DiscardOf(Configs::WEARABLE_SLOT slot);
    // The resource path of a doll's play record.
    static std::string DollRecordPath(int dollIndex);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnAppQuit() override;

private:
    // Dolls of the play scene that have no rules of their own ask this controller.
    void ShareRulesWithDolls();
    Routine LoadDollData();
    void LoadStep(bool isLoad, int direction);
    void ShowStepComplete();
    void CleanUpFace();
    void RestoreChoices();
    // The cheek step has been reached: cheek items show, the one worn now included.
    void MarkPaintCheek();
    void FindCheekStep();
    // The template at `index` of the sequence, or null.
    std::shared_ptr<const Template> StepAt(int index) const;

    std::shared_ptr<const Template> _prefDoll;
    Ref<GameObject> _dollParent;
    Ref<GameObject> _stepParent;
    Ref<Catalog> _catalog;
    Ref<ProgressBar> _progressBar;
    Ref<NavigationButton> _btnNext;
    Ref<NavigationButton> _btnPrev;
    Ref<Image> _customBg;
    Ref<Image> _screenShotBg;
    Ref<Camera> _captureCamera;
    AssetRef<Sprite> _defaultBg;
    std::shared_ptr<const Template> _stepComplete;
    // The home and settings buttons of the play view.
    Ref<Button> _btnHome;
    Ref<Button> _btnSetting;

    std::shared_ptr<const DollDataSO> _currentDollData;
    PlayCounters _counters;
    Ref<DollController> _currentDoll;
    PlayStage _stage;
    PlayButtons _buttons;
    PlayLoading _loading;
    bool _isPaintCheek = false;
    int _cheeckStepIndex = 0;
    bool _isSad = false;
    bool _isCompleteDoll = false;
    int _dollPhoto = -1;
    Configs::STEP_CATALOG _lastStepCatalog = Configs::STEP_CATALOG::SKIN_CARE;

    RoutineHandle _loadRoutine;
    DollLoader _dollLoader;
};

}  // namespace vb
