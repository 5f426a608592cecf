/*
 * Runs one doll's session from load to photo. GenerateDoll clears the doll before and starts the
 * LoadDollData routine, which fetches the record, builds and dresses the doll, restores saved
 * choices and ends in LoadStep. From then on, finished steps and arrow clicks move the saved
 * counter in UserData and call LoadStep again, which puts up either the step the counter names or
 * a completion screen in front of it. The phase of the last step shown, the cheek index and the
 * sad flag carry over between these calls, so the order in which they are updated matters.
 */
#include "game/play/GamePlay.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/UserData.h"
#include "game/doll/DollController.h"
#include "game/doll/DollDataSO.h"
#include "game/play/IStep.h"
#include "game/play/NavigationButton.h"
#include "game/play/PlayDressing.h"
#include "game/play/PlayHost.h"
#include "game/play/ProgressBar.h"
#include "game/play/StepTemplates.h"
#include "game/services/FirebaseData.h"
#include "game/services/SFXManager.h"
#include "game/steps/dressup/Catalog.h"
#include "game/steps/dressup/ItemCatalog.h"
#include "game/steps/dressup/SelectItem.h"
#include "game/ui/MainView.h"
#include "game/ui/UIManager.h"

namespace vb {

namespace {
using Phase = Configs::STEP_CATALOG;
using Slot = Configs::WEARABLE_SLOT;

void PlayButtonSound() {
    if (SFXManager* sound = SFXManager::Instance())
        sound->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
}
}  // namespace

void GamePlay::DeclareFields(Fields<GamePlay>& f) {
    f.Field("_prefDoll", &GamePlay::_prefDoll)
        .Field("_dollParent", &GamePlay::_dollParent)
        .Field("_stepParent", &GamePlay::_stepParent)
        .Field("_catalog", &GamePlay::_catalog)
        .Field("_progressBar", &GamePlay::_progressBar)
        .Field("_btnNext", &GamePlay::_btnNext)
        .Field("_btnPrev", &GamePlay::_btnPrev)
        .Field("_customBg", &GamePlay::_customBg)
        .Field("_screenShotBg", &GamePlay::_screenShotBg)
        .Field("_captureCamera", &GamePlay::_captureCamera)
        .Field("_defaultBg", &GamePlay::_defaultBg)
        .Field("_stepComplete", &GamePlay::_stepComplete)
        .Field("_btnHome", &GamePlay::_btnHome)
        .Field("_btnSetting", &GamePlay::_btnSetting);
}

// Index 3 gives "DollConfig/GamePlay/Doll_3". LoadDollData hands the same string to the loader and
// to its failure message.
std::string GamePlay::DollRecordPath(int dollIndex) {
    return "DollConfig/GamePlay/Doll_" + std::to_string(dollIndex);
}

// ShowCatalog passes this number to the catalog next to the slot's full list, so the list itself
// is not shortened. With 2 for LIP, a list of ten items leaves eight on offer.
int GamePlay::DiscardOf(Slot slot) {
    switch (slot) {
        case Slot::LIP:
            return 2;
        case Slot::EYES:
        case Slot::HAIR:
        case Slot::BODY_UPPER:
        case Slot::BODY_LOWER:
        case Slot::SHOE:
            return 1;
        default:
            return 0;
    }
}

// The rules hold a Ref instead of a plain pointer, and test it at each call, so a doll that asks
// after the controller has gone gets false.
void GamePlay::ShareRulesWithDolls() {
    Ref<GamePlay> self(*this);
    DollController::PlayRules rules;
    rules.isPaintCheek = [self] {
        const GamePlay* play = self.Get();
        return play && play->IsPainCheek();
    };
    rules.isDefaultItem = [self](const DollController::ItemPtr& item) {
        const GamePlay* play = self.Get();
        return play && play->CheckDefaultItem(item);
    };
    // The controller passes itself along with the rules, and OnDestroyed hands the same pointer to
    // ClearSceneRules.
    DollController::SetSceneRules(std::move(rules), this);
}

void GamePlay::OnDestroyed() {
    DollController::ClearSceneRules(this);
}

void GamePlay::OnCreated() {
    _isCompleteDoll = false;
    ShareRulesWithDolls();
    Ref<GamePlay> self(*this);
    // The stage gets a function that looks the doll up, not the doll: none exists yet at this
    // point, and each load puts another in place.
    _stage.Attach(
        *this, _stepParent,
        [self] {
            const GamePlay* play = self.Get();
            return play ? play->CurrentDoll() : nullptr;
        },
        PlayHost::Shared());
    // The four handlers stand in the same order as the first four parts: next, back, home,
    // settings. The progress bar comes last and has no handler. Change both lists together.
    _buttons.Attach(*this, {_btnNext, _btnPrev, _btnHome, _btnSetting, _progressBar},
                    {[this] { OnClickNavigate(1); }, [this] { OnClickNavigate(-1); },
                     [this] { OnClickHome(); }, [this] { OnClickSetting(); }});
    // The photo's backdrop is for the capture camera alone.
    Canvas* photoCanvas =
        _screenShotBg ? _screenShotBg->GetGameObject().GetComponentInParent<Canvas>() : nullptr;
    if (photoCanvas && _captureCamera) photoCanvas->SetCamera(_captureCamera.Get());
}

// Only a finished doll's play data is reset on quitting. The data of a doll still in play is left
// as it is, so that LoadDollData can pick up her step and choices.
void GamePlay::OnAppQuit() {
    if (!_isCompleteDoll) return;
    if (UserData* data = UserData::Instance()) data->ResetPlayData();
}

DollController* GamePlay::CurrentDoll() const {
    return _currentDoll.Get();
}

IStep* GamePlay::CurrentStep() const {
    return _stage.Current();
}

std::shared_ptr<const Template> GamePlay::StepAt(int index) const {
    return _counters.StepAt(index);
}

void GamePlay::GenerateDoll() {
    if (Image* bg = _customBg.Get()) bg->GetGameObject().SetActive(false);
    _isPaintCheek = false;
    // The reset comes before the load starts, because LoadDollData reads the current doll, the
    // saved step and the list of choices from UserData.
    if (_isCompleteDoll) {
        if (UserData* data = UserData::Instance()) data->ResetPlayData();
        _isCompleteDoll = false;
    }
    if (GameObject* parent = _dollParent.Get(); parent && !parent->Children().empty())
        GameObject::Destroy(*parent->Children().front());
    // The doll before (and her check-out) are gone: their pictures go before the next doll's
    // are made.
    PlayStage::ReleaseUnusedPictures();
    // A doll asked for while another loads replaces it.
    if (_loadRoutine) StopRoutine(_loadRoutine);
    _loadRoutine = StartRoutine(LoadDollData());
}

// The order here is binding: the record feeds the counters, the counters give the cheek index and
// the saved step, and these must be settled before choices are restored and the first step opens.
// If no record arrives, the doll object is still instantiated, but no skin, clothes or step
// follow, and the routine still runs on to the final wait for pictures.
Routine GamePlay::LoadDollData() {
    _loading.Begin();
    // The path is read from the record before the pointer is dropped. Until the new record arrives
    // _currentDollData is null, and ShowCatalog does nothing during that time.
    if (_currentDollData) {
        Resources::Unload(_currentDollData->ResourcePath());
        _currentDollData.reset();
        _counters = {};
    }
    const int dollIndex = UserData::CurrentDoll();
    const std::string path = DollRecordPath(dollIndex);
    DollLoad load = _dollLoader ? _dollLoader(path) : Resources::LoadAsync<DollDataSO>(path);
    co_await Wait::NextFrame();
    co_await _loading.WaitForRecord(load);
    _currentDollData = load ? load->asset : nullptr;
    _counters.Read(_currentDollData);
    Log::Info("====> Load Doll Complete " + std::to_string(dollIndex));
    // Each new doll starts sad. Restored choices, the first step outside skin care or a completion
    // screen clears the flag, and each cleans her face as it does so, so the cleaning on these
    // paths happens once per doll.
    _isSad = true;
    GameObject* doll = _prefDoll ? _prefDoll->Instantiate({}, {}) : nullptr;
    if (doll) {
        if (GameObject* parent = _dollParent.Get())
            doll->GetTransform().SetParent(&parent->GetTransform(), true);
        // Set after the parent, so the doll ends with a local scale of one whatever the change of
        // parent did to it.
        doll->GetTransform().SetLocalScale(Vector3::One());
        _currentDoll = doll->GetComponent<DollController>();
    }
    if (!_currentDoll) Log::Line("GamePlay:_prefDoll: no doll template with a DollController");
    if (_currentDollData) {
        if (DollController* dress = _currentDoll.Get()) {
            dress->CreateDollSkin(_currentDollData->HeadImg(), _currentDollData->BodyImg());
            UpdateGamePlayBg(_defaultBg);
            PlayDressing::PutOnDefaults(dress, *_currentDollData);
        } else {
            UpdateGamePlayBg(_defaultBg);
        }
        // The cheek index and the saved step are both settled before they are compared. With the
        // cheek step at 4, a doll saved at step 5 has passed it and is marked; one saved at 4 is
        // not yet. Marking before RestoreChoices means the cheek rule already answers true while
        // her saved items are put back on.
        FindCheekStep();
        _counters.ClampSaved();
        if (UserData::CurrentStep() > _cheeckStepIndex) MarkPaintCheek();
        if (DollController* dress = _currentDoll.Get()) dress->LockDoll(false);
        RestoreChoices();
        LoadStep(true, 1);
        UserData* data = UserData::Instance();
        // The flag is set as soon as the popup has been asked for, whatever the player answers, so
        // the question does not come again with the next doll. Doll indexes 0 and 1 never trigger
        // it.
        if (data && !data->IsRated() && dollIndex > 1 && FirebaseData::IsRating()) {
            if (UIManager* ui = UIManager::Instance()) ui->ShowRatingPopup();
            data->SetIsRated(true);
        }
    }
    if (!_currentDollData) Log::Line(path + ": not a doll record; the doll is not built");
    co_await _loading.WaitForPictures(GetGameObject());
    // Emptied last, so GenerateDoll finds a handle only while a load is still under way.
    _loadRoutine = {};
}

void GamePlay::FindCheekStep() {
    // A sequence without one keeps the index of the doll before.
    if (const int cheek = _counters.CheekIndex(); cheek >= 0) _cheeckStepIndex = cheek;
}

// Goes one way: once set, the flag holds until GenerateDoll clears it for the next doll, and
// repeated calls return at once. It is set before the blush is shown, so the rule shared with the
// dolls already answers true by then.
void GamePlay::MarkPaintCheek() {
    if (_isPaintCheek) return;
    _isPaintCheek = true;
    PlayDressing::ShowWornBlush(_currentDoll.Get());
}

// With no saved choices the doll stays sad in her defaults. The record is used without a test, so
// call this only once it has loaded, as LoadDollData does.
void GamePlay::RestoreChoices() {
    UserData* data = UserData::Instance();
    if (!data || data->ListPlayData().empty()) return;
    _isSad = false;
    CleanUpFace();
    PlayDressing::RestoreChoices(_currentDoll.Get(), *_currentDollData, data->ListPlayData());
}

void GamePlay::LoadStep(bool isLoad, int direction) {
    Log::Info("Current Step " + std::to_string(UserData::CurrentStep()));
    std::shared_ptr<const Template> tmpl = _counters.SkipBroken(direction);
    if (UserData::CurrentStep() > _cheeckStepIndex) MarkPaintCheek();
    if (!tmpl) {
        // Run past the end: the choices and counters are kept, never cleared on this guess.
        _counters.ClampPastTheEnd();
        auto last = StepAt(UserData::CurrentStep());
        // A step still on the stage simply stays there. Only an empty stage gets the last step
        // loaded, and the HasStep test keeps this call from repeating itself on a template that
        // can make no step.
        if (!CurrentStep() && last && StepTemplates::HasStep(*last)) LoadStep(isLoad, direction);
        return;
    }
    const Phase phase = StepTemplates::PhaseOf(*tmpl);
    // A resumed doll never opens on a completion screen.
    if (isLoad) _lastStepCatalog = phase;
    // Cleared only once a template to go on with is known, so running past the end leaves the step
    // on screen in place.
    _stage.Clear();
    if (StepSequence::OpensWithCompletion(_lastStepCatalog, phase, direction)) {
        ShowStepComplete();
        return;
    }
    IStep* step = _stage.Create(tmpl);
    if (!step) {
        Log::Line(tmpl->ResourcePath() + ": no step on the instance; nothing is shown");
        _stage.ForgetCurrent();
        return;
    }
    _lastStepCatalog = step->GetStepCatalog();
    if (_lastStepCatalog != Phase::SKIN_CARE) {
        if (_isSad) CleanUpFace();
        _isSad = false;
    }
    PlayDressing::ShowOverlays(_currentDoll.Get(), *step);
    // Play opens behind the loading screen at the step's framing: a glide there from the
    // lobby's view would only be seen in part, and would make all of the doll at every
    // density it passes through.
    _stage.Frame(*step, isLoad);
    if (step->IsEnableCatalog())
        ShowCatalog();
    else if (Catalog* catalog = _catalog.Get(); catalog && catalog->IsEnable())
        catalog->EnableCatalog(false);
    CheckNavigateButton();
    _buttons.ShowProgress(step->GetIcon(), step->GetStepCatalog());
    // The next framing's pictures are made while this one plays: the completion screen's at
    // a phase's last step, else the next step's.
    auto next = StepAt(UserData::CurrentStep() + 1);
    // The same test LoadStep will make when this step is completed, hence the fixed direction of 1
    // and the phase just stored.
    const bool completeNext = next && StepSequence::OpensWithCompletion(
                                          _lastStepCatalog, StepTemplates::PhaseOf(*next), 1);
    _stage.PrefetchNext(completeNext ? _stepComplete : next);
}

// The counter does not move for this screen. When the player continues, CompleteStep(true) loads
// the step the counter already names.
void GamePlay::ShowStepComplete() {
    IStep* step = _stage.Create(_stepComplete);
    if (!step) {
        Log::Line("GamePlay:_stepComplete: no completion screen template with a step");
        // Without the screen the play goes on at the step it would have interrupted.
        _lastStepCatalog = Phase::UTILITIES;
        // With UTILITIES as the last phase, this second call gets past the completion test and
        // opens the step itself. Otherwise the two methods would keep calling each other.
        LoadStep(false, 1);
        return;
    }
    _lastStepCatalog = step->GetStepCatalog();
    if (_isSad) CleanUpFace();
    _isSad = false;
    PlayDressing::ClearOverlays(_currentDoll.Get());
    _stage.Frame(*step, false);
    if (Catalog* catalog = _catalog.Get()) catalog->EnableCatalog(false);
    HideNavigateButtons();
    // The counter already names the step after the screen.
    _stage.PrefetchNext(StepAt(UserData::CurrentStep()));
}

// The latest step never drops here: a player who went back to step 4 after reaching 6 moves on to
// 5, and the latest stays 6.
void GamePlay::CompleteStep(bool isUtils) {
    if (!isUtils) UserData::SetCurrentStep(UserData::CurrentStep() + 1);
    UserData::SetLatestStep(std::max(UserData::CurrentStep(), UserData::LatestStep()));
    LoadStep(false, 1);
}

void GamePlay::OnClickNavigate(int direction) {
    // The photo has finished the doll: no step of hers is played again.
    if (_isCompleteDoll) return;
    PlayButtonSound();
    const int current = UserData::CurrentStep();
    int target = current + direction;
    auto tmpl = StepAt(target);
    DollController* doll = _currentDoll.Get();
    // Under a dress the lower-clothes step is passed over, both ways.
    if (tmpl && StepTemplates::SelectTypeOf(*tmpl) == Slot::BODY_LOWER && doll &&
        doll->CheckWearingDress()) {
        // From step 6 with lower clothes at 7, next goes to 8; from 8, back goes to 6. If the
        // lower clothes were step 0, back from 1 would give -1, which the test below turns away.
        target = current + 2 * direction;
        direction *= 2;
    }
    if (target < 0) {
        Log::Line("GamePlay: no step before the first one");
        return;
    }
    PlayCounters::MoveTo(target);
    LoadStep(false, direction);
    // LoadStep returns before its own arrow check when it finds no template or no step, so the
    // arrows are brought up to date here for those cases too.
    CheckNavigateButton();
}

void GamePlay::CheckNavigateButton() {
    IStep* step = CurrentStep();
    // A completion screen's continue button is the one way on: no arrow back into the finished
    // phase, and none past the screen, however the screen was reached. A finished doll has no
    // arrows either: going back would take her photo, and finish her, again.
    if (_isCompleteDoll || (step && step->GetStepCatalog() == Phase::UTILITIES)) {
        HideNavigateButtons();
        return;
    }
    const int current = UserData::CurrentStep();
    const int latest = UserData::LatestStep();
    // A step reached earlier can be left again without finishing it: at step 3 with the latest at
    // 5, next is offered at once.
    const bool next = (step && step->IsComplete()) || current < latest;
    _buttons.EnableNext(next);
    // Equality counts here, unlike in LoadStep: with current, latest and cheek index all 4,
    // finishing the cheek step itself is enough to show cheek items.
    if (next && latest >= _cheeckStepIndex) MarkPaintCheek();
    bool back = false;
    if (current - 1 >= 0) {
        auto here = StepAt(current);
        const Phase phase = step ? step->GetStepCatalog()
                                 : (here ? StepTemplates::PhaseOf(*here) : Phase::SKIN_CARE);
        // If skin care fills steps 0 to 3, there is no way back from 4, as 3 is skin care, while 5
        // may go back to 4. Step 0 has no step before it and never gets here.
        auto before = StepAt(current - 1);
        // Back within skin care, and within and between the later phases; never back into
        // skin care from a later phase.
        back = phase == Phase::SKIN_CARE || !before ||
               StepTemplates::PhaseOf(*before) != Phase::SKIN_CARE;
    }
    _buttons.EnableBack(back);
}

void GamePlay::HideNavigateButtons() {
    _buttons.HideArrows();
}

// Leaves quietly when the step carries no SelectItem, since the slot to list comes from that
// component.
void GamePlay::ShowCatalog() {
    IStep* step = CurrentStep();
    Catalog* catalog = _catalog.Get();
    if (!step || !catalog || !_currentDollData) return;
    auto* select = step->GetObject().GetComponent<SelectItem>();
    if (!select) return;
    const Slot slot = select->Type();
    catalog->InitCatalog(_currentDollData->GetListItem(slot), slot, DiscardOf(slot));
}

// The step hears of the pick first, because that may complete it, and both the sparkle and the
// next arrow depend on IsComplete. The arrows are checked again even when the item has no data or
// there is no doll.
void GamePlay::CheckSelectCatalog(ItemCatalog& item, bool isEnableEffect) {
    IStep* step = CurrentStep();
    if (step && step->IsEnableCatalog()) step->DoneSelectCatalog();
    if (step) step->LoadCustomData(item.Data());
    if (DollController* doll = _currentDoll.Get(); doll && item.Data()) {
        // The sparkle only for a click that leaves the step complete.
        const bool sparkle = isEnableEffect && step && step->IsComplete();
        doll->CreateSlotVisual(item.Data(), false, sparkle);
        if (isEnableEffect) PlayDressing::PopWornItem(doll, item.Data()->Type());
        // The item put on now is in the next framing too.
        _stage.RestartPrefetch();
    }
    CheckNavigateButton();
}

// Changes only the look of the slot the item belongs to. Unlike CheckSelectCatalog, it tells the
// step nothing and leaves the arrows alone.
void GamePlay::CheckSelectVariable(const std::shared_ptr<const ItemWearableSO>& data, int index,
                                   bool isEnableEffect) {
    DollController* doll = _currentDoll.Get();
    if (!doll || !data) return;
    doll->UpdateSlotVisual(DollController::GetWearableSlot(data->Type()), index);
    if (isEnableEffect) PlayDressing::PopWornItem(doll, data->Type());
    _stage.RestartPrefetch();
}

// Dolls reach this through the shared isDefaultItem rule, so it can be asked during a load, when
// the record passed on is null.
bool GamePlay::CheckDefaultItem(const std::shared_ptr<const ItemWearableSO>& item) const {
    return PlayDressing::IsDefaultItem(_currentDollData.get(), item);
}

void GamePlay::CleanUpFace() {
    PlayDressing::CleanUpFace(_currentDoll.Get(), _currentDollData.get());
}

// Parts not set are left out, so the list can be shorter than five. The pointers own nothing and
// hold only as long as the objects live.
std::vector<const GameObject*> GamePlay::InterfaceParts() const {
    std::vector<const GameObject*> parts;
    auto add = [&parts](const Component* part) {
        if (part) parts.push_back(&part->GetGameObject());
    };
    add(_btnHome.Get());
    add(_btnSetting.Get());
    add(_btnNext.Get());
    add(_btnPrev.Get());
    add(_catalog.Get());
    return parts;
}

// Also brings back the background that GenerateDoll hid. An empty sprite still shows the image,
// with the picture it had before.
void GamePlay::UpdateGamePlayBg(const AssetRef<Sprite>& sprite) {
    Image* bg = _customBg.Get();
    if (!bg) return;
    bg->GetGameObject().SetActive(true);
    if (sprite) bg->SetSprite(*sprite.Asset());
}

// Takes the sprite the play background has at this moment; a background chosen later reaches the
// photo only through another call.
void GamePlay::SetUpScreenShotBg() {
    Image* photoBg = _screenShotBg.Get();
    if (!photoBg) return;
    if (_customBg) photoBg->SetSprite(_customBg->GetSprite());
    photoBg->GetGameObject().SetActive(true);
}

void GamePlay::OnClickSetting() {
    PlayButtonSound();
    if (UIManager* ui = UIManager::Instance()) ui->ShowSettingPopup();
}

// Follows the arrow's state, so the limits set in CheckNavigateButton, such as no return into skin
// care, hold for the back key as well.
void GamePlay::OnBack() {
    if (_buttons.IsBackOffered())
        OnClickNavigate(-1);
    else
        OnClickHome();
}

void GamePlay::OnClickHome() {
    PlayButtonSound();
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The view is looked up when the player answers, not when the popup opens, and the handlers
    // hold nothing of this controller. Answering no changes nothing.
    ui->ShowConfirmPopup(
        "Confirm back to home?",
        [] {
            if (MainView* view = MainView::Instance()) view->ShowLobby();
        },
        [] {}, "YES", "NO");
}

}  // namespace vb
