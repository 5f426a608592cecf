#include "game/ui/Lobby.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/PictureSet.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/UserData.h"
#include "game/doll/DollController.h"
#include "game/doll/DollDataSO.h"
#include "game/play/CameraFocus.h"
#include "game/play/GamePlay.h"
#include "game/play/PlayPictures.h"
#include "game/ui/MainView.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSounds.h"

namespace vb {

namespace {
using Slot = Configs::WEARABLE_SLOT;

constexpr const char* LOBBY_DOLLS = "DollConfig/Lobby";
constexpr float BUILD_SCALE = 0.4f;
// How long the lobby stands still before the play view's interface is made.
constexpr float PREPARE_PLAY_SECONDS = 0.5f;
constexpr float MIDDLE_SCALE = 0.55f;
// Steps 0, 1 and 2 from the middle give scales 0.55, 0.40 and 0.25. Four steps would give -0.05,
// so a wider VISIBLE_REACH needs a smaller step.
constexpr float SCALE_STEP = 0.15f;
// Each step away from the middle stands a little further back: higher and smaller.
constexpr float BACK_RISE = 0.6f;
constexpr int VISIBLE_REACH = 3;  // the middle doll and two on each side
constexpr float MOVE_SECONDS = 0.5f;
// The slot loop includes this one, so the order of WEARABLE_SLOT decides what a preview wears.
constexpr int LAST_PREVIEW_SLOT = static_cast<int>(Slot::HAND);
// Past the sixth content doll the random doll joins the carousel.
constexpr int RANDOM_DOLL_AFTER = 6;
}  // namespace

void Lobby::DeclareFields(Fields<Lobby>& fields) {
    fields.Field("_lobbyPos", &Lobby::_lobbyPos)
        .Field("_prefDoll", &Lobby::_prefDoll)
        .Field("_dollSelection", &Lobby::_dollSelection)
        .Field("_btnPlay", &Lobby::_btnPlay)
        .Field("_btnPrev", &Lobby::_btnPrev)
        .Field("_btnNext", &Lobby::_btnNext)
        .Field("_btnAlbum", &Lobby::_btnAlbum)
        .Field("_btnSetting", &Lobby::_btnSetting)
        .Field("_spacing", &Lobby::_spacing);
}

void Lobby::OnCreated() {
    _listPreview.clear();
    LoadDollData();
    // Takes a null object or one without a Button and binds nothing, so a lobby lacking one of its
    // buttons still starts.
    auto bind = [](GameObject* object, auto action) {
        if (Button* button = object ? object->GetComponent<Button>() : nullptr)
            button->OnClick().AddListener(action);
    };
    bind(_btnPlay ? &_btnPlay->GetGameObject() : nullptr, [this] { OnClickPlay(); });
    bind(_btnPrev.Get(), [this] { OnClickNavigate(-1); });
    bind(_btnNext.Get(), [this] { OnClickNavigate(1); });
    bind(_btnAlbum ? &_btnAlbum->GetGameObject() : nullptr, [this] { OnClickAlbum(); });
    bind(_btnSetting ? &_btnSetting->GetGameObject() : nullptr, [this] { OnClickSetting(); });
}

void Lobby::OnEnabled() {
    // Built later in this frame, before it is drawn: while the view turns on, the objects
    // under it are not active yet, and previews made or reused now would miss their set-up.
    _isShowPending = true;
}

void Lobby::OnUpdate() {
    if (!_pictures) return;
    _pictures->Advance();
    if (!_pictures->IsDone()) return;
    _pictures.reset();
    StartRoutine(PreparePlayWhenIdle());
}

void Lobby::OnLateUpdate() {
    if (!_isShowPending) return;
    // Cleared before the build, so a failed build is not tried again each frame and
    // PictureProgress stops reporting 0, which would hold the loading screen up.
    _isShowPending = false;
    if (!TryShowLobby()) {
        ReloadAsset();
        if (!TryShowLobby()) Log::Line("Lobby: the carousel could not be built");
    }
    // Drawn from the next frames on as its pictures come in, rather than all in this one.
    _pictures = PlayPictures::Gather(GetGameObject());
}

Routine Lobby::PreparePlayWhenIdle() {
    // Not on the frame the lobby comes in: its own start stays as short as it was.
    co_await Wait::Seconds(PREPARE_PLAY_SECONDS);
    if (MainView* view = MainView::Instance()) view->PreparePlayPictures();
}

float Lobby::PictureProgress() const {
    // Tested first: before the build there is no new picture set, and a missing set would read as
    // finished.
    if (_isShowPending) return 0;
    return _pictures ? _pictures->Progress() : 1;
}

void Lobby::LoadDollData() {
    _listDollData = Resources::LoadAll<DollDataSO>(LOBBY_DOLLS);
    Log::Info("Load data doll preview Done - total " + std::to_string(_listDollData.size()));
}

void Lobby::ReloadAsset() {
    // This only forgets the previews; their objects stay under the carousel parent until
    // ReleasePreviews runs in the next build.
    _listPreview.clear();
    LoadDollData();
}

void Lobby::ShowLobby() {
    (void)TryShowLobby();
}

// The order counts: old previews go first, the list gets its size before ClampCurrentDoll reads
// it, and the index is set before the layout uses it. A throw part way leaves some previews
// behind, which the next try clears.
bool Lobby::TryShowLobby() {
    try {
        SetPlayInteractable(true);
        if (CameraFocus* camera = CameraFocus::Instance())
            camera->FocusCamera(Configs::CAMERA_FOCUS::DEFAULT, false);
        ReleasePreviews();
        if (!_dollSelection) throw std::runtime_error("no carousel parent (_dollSelection)");
        // With DollUnlocked at 6 there is no extra entry; at 7, eight content dolls make a list of
        // nine.
        const bool hasRandom = UserData::DollUnlocked() > RANDOM_DOLL_AFTER;
        _listPreview.resize(_listDollData.size() + (hasRandom ? 1 : 0));
        _previewIndex = ClampCurrentDoll();
        UpdatePreviewContent(true);
        ReadAheadShownDoll();
        return true;
    } catch (const std::exception& error) {
        Log::Line(std::string("Lobby: building the carousel failed: ") + error.what());
        return false;
    }
}

void Lobby::OnDisabled() {
    // Play never shows the carousel: its dolls are built again when the lobby comes back.
    if (!GetGameObject().IsDestroying()) ReleasePreviews();
}

// Walks the parent's children rather than the list, so a preview that failed before it was
// recorded goes too. Anything else placed under _dollSelection would be destroyed with them.
void Lobby::ReleasePreviews() {
    _listPreview.clear();
    if (!_dollSelection) return;
    for (int i = 0; i < _dollSelection->ChildCount(); ++i) {
        GameObject& object = _dollSelection->GetChild(i)->GetGameObject();
        if (object.IsDestroying()) continue;
        // Hidden at once: a destroyed object is still drawn in the frame it was destroyed in.
        object.SetActive(false);
        GameObject::Destroy(object);
    }
}

int Lobby::ClampCurrentDoll() const {
    const int count = static_cast<int>(_listPreview.size());
    // The current doll is always a playable one: the random doll once it exists, else the
    // highest unlocked content doll.
    const bool hasRandom = count > CONTENT_DOLLS;
    const int contentLast = std::max(0, std::min(count, CONTENT_DOLLS) - 1);
    // With eight entries and DollUnlocked at 3, the highest playable doll is 3, so a saved 5
    // becomes 3. With nine entries the limit is 8 and every doll in the list passes. An empty list
    // gives 0.
    const int playable =
        hasRandom ? count - 1 : std::clamp(UserData::DollUnlocked(), 0, contentLast);
    const int stored = UserData::CurrentDoll();
    const int clamped = std::clamp(stored, 0, std::max(0, playable));
    if (clamped != stored) {
        Log::Line("Lobby: saved doll " + std::to_string(stored) + " is not a playable one of the " +
                  std::to_string(count) + " dolls; doll " + std::to_string(clamped) +
                  " is current");
        // Stored back so that OnClickPlay, which compares the middle doll with CurrentDoll, treats
        // the doll first shown as the one to resume.
        UserData::SetCurrentDoll(clamped);
    }
    return clamped;
}

// Needs _dollSelection to be set, which TryShowLobby checks before it builds. The build scale
// lasts only until UpdatePreviewContent gives the new preview the scale for her distance.
DollController& Lobby::NewPreview() {
    if (!_prefDoll) throw std::runtime_error("no preview doll template (_prefDoll)");
    GameObject* object = _prefDoll->Instantiate(Vector3::Zero(), Vector3::Zero(), &*_dollSelection);
    DollController* doll = object ? object->GetComponent<DollController>() : nullptr;
    if (!doll) throw std::runtime_error("a preview has no doll");
    doll->GetTransform().SetLocalScale(Vector3::One() * BUILD_SCALE);
    return *doll;
}

std::vector<int> Lobby::BuildVisiblePreviews() {
    std::vector<int> built;
    const int count = static_cast<int>(_listPreview.size());
    // With nine entries and 4 in the middle this covers 2 to 6; with 0 in the middle it covers 0
    // to 2.
    const int first = std::max(0, _previewIndex - (VISIBLE_REACH - 1));
    const int last = std::min(count - 1, _previewIndex + (VISIBLE_REACH - 1));
    for (int k = first; k <= last; ++k) {
        // Previews that went out of reach are hidden, not destroyed, so browsing back finds them
        // built.
        if (_listPreview[k]) continue;
        if (k < static_cast<int>(_listDollData.size()))
            GeneratePreviewDoll(k);
        else
            GenerateRandomDoll(k);
        built.push_back(k);
    }
    return built;
}

void Lobby::GeneratePreviewDoll(int index) {
    const std::shared_ptr<const DollDataSO>& data = _listDollData[index];
    if (!data) throw std::runtime_error("lobby doll " + std::to_string(index) + " is missing");
    DollController& preview = NewPreview();
    preview.CreateDollSkin(data->HeadImg(), data->BodyImg());
    // DollUnlocked is itself an open doll: at 3, dolls 0 to 3 are open and 4 onwards are locked.
    // OnClickPlay must use the same test.
    const bool isLock = UserData::DollUnlocked() < index;
    for (int s = 0; s <= LAST_PREVIEW_SLOT; ++s) {
        const auto slot = static_cast<Slot>(s);
        // A silhouette has no face.
        if (isLock && (slot == Slot::EYES || slot == Slot::LIP)) continue;
        const DollDataSO::ItemList& list = data->GetListItem(slot);
        if (!list.empty()) preview.CreateSlotVisual(list[0], isLock, false);
    }
    preview.LockDoll(isLock);
    // Recorded last, so a throw while dressing her leaves the entry empty rather than pointing at
    // a half-made doll.
    _listPreview[index] = Ref<DollController>(preview);
}

void Lobby::GenerateRandomDoll(int index) {
    // Entry 8 with the eight content dolls: right after the last content preview.
    DollController& preview = NewPreview();
    preview.ShowDollRandom();
    _listPreview[index] = Ref<DollController>(preview);
}

void Lobby::UpdatePreviewContent(bool isSnap) {
    // A doll that comes into reach stands in her place at once, at the carousel's edge.
    const std::vector<int> built = BuildVisiblePreviews();
    for (int i = 0; i < static_cast<int>(_listPreview.size()); ++i) {
        DollController* preview = _listPreview[i].Get();
        if (!preview) continue;
        const bool snap = isSnap || std::find(built.begin(), built.end(), i) != built.end();
        const int d = i - _previewIndex;
        preview->GetGameObject().SetActive(std::abs(d) < VISIBLE_REACH);
        Transform& transform = preview->GetTransform();
        // A quick second tap can come while the last move still runs; without this the old tween
        // would pull against the new target.
        Tweens::Kill(transform);
        // At the default spacing of 3.1, the doll two places to the left goes to x -6.2, y 1.2 at
        // scale 0.25.
        const Vector3 position{_spacing * static_cast<float>(d),
                               BACK_RISE * static_cast<float>(std::abs(d)), 0};
        const float scale = MIDDLE_SCALE - SCALE_STEP * static_cast<float>(std::abs(d));
        if (snap) {
            transform.SetLocalPosition(position);
            transform.SetLocalScale(Vector3::One() * scale);
        } else {
            Tweens::Scale(transform, scale, MOVE_SECONDS);
            Tweens::MoveLocal(transform, position, MOVE_SECONDS);
        }
    }
    const int count = static_cast<int>(_listPreview.size());
    // Each arrow goes at its end of the carousel; with an empty list both are hidden.
    if (GameObject* prev = _btnPrev.Get()) prev->SetActive(_previewIndex > 0);
    if (GameObject* next = _btnNext.Get()) next->SetActive(_previewIndex < count - 1);
}

void Lobby::OnClickNavigate(int navigateIndex) {
    const int last = std::max(0, static_cast<int>(_listPreview.size()) - 1);
    // At either end the clamp gives the same index back, so the tap makes its sound and nothing
    // moves. Browsing leaves CurrentDoll alone; it changes when play starts.
    const int index = std::clamp(_previewIndex + navigateIndex, 0, last);
    PlayButtonSound();
    if (index == _previewIndex) return;
    _previewIndex = index;
    UpdatePreviewContent(false);
    ReadAheadShownDoll();
}

void Lobby::ReadAheadShownDoll() const {
    // Play reads the doll's record at the tap: read ahead over the lobby's frames, that frame
    // finds it cached. The random doll is only drawn at the tap.
    if (_previewIndex < CONTENT_DOLLS)
        Resources::ReadAhead(GamePlay::DollRecordPath(_previewIndex));
}

void Lobby::OnClickPlay() {
    PlayButtonSound();
    // The random doll skips the lock test, as her entry exists only once she is unlocked.
    if (UserData::DollUnlocked() < _previewIndex && _previewIndex < CONTENT_DOLLS) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowToast("Finish previous doll to unlock!");
        return;
    }
    if (_previewIndex == UserData::CurrentDoll()) {
        // Resumes: the saved progress belongs to this doll.
        SetPlayInteractable(false);
        StartDoll();
        return;
    }
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->ShowConfirmPopup(
        "Continue will discard your current progression!",
        [ref = Ref<Lobby>(this)] {
            // The answer comes in a later frame, when the lobby may be gone. The old progress is
            // reset before StartDoll, because that call already generates the new doll. Until YES
            // is chosen nothing has changed, so NO has nothing to undo.
            if (!ref) return;
            ref->SetPlayInteractable(false);
            if (UserData* data = UserData::Instance()) data->ResetPlayData();
            ref->StartDoll();
        },
        [] {}, "YES", "NO");
}

void Lobby::StartDoll() {
    // ShowGamePlay is given content dolls only, so the random entry is first turned into one of
    // them.
    if (_previewIndex >= CONTENT_DOLLS) {
        LoadRandomDoll();
        return;
    }
    if (MainView* view = MainView::Instance()) view->ShowGamePlay(_previewIndex);
}

void Lobby::LoadRandomDoll() {
    const int current = UserData::CurrentDoll();
    std::vector<int> candidates;
    for (int k = 0; k < CONTENT_DOLLS; ++k)
        if (k != current) candidates.push_back(k);
    std::string list;
    for (int k : candidates) list += (list.empty() ? "" : ", ") + std::to_string(k);
    const int picked = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    Log::Info("==============> " + list);
    if (MainView* view = MainView::Instance()) view->ShowGamePlay(picked);
}

void Lobby::OnClickAlbum() {
    if (UIManager* ui = UIManager::Instance()) ui->ShowAlbumPopup();
    PlayButtonSound();
}

void Lobby::OnClickSetting() {
    PlayButtonSound();
    if (UIManager* ui = UIManager::Instance()) ui->ShowSettingPopup();
}

// Switched off as play starts, so a second tap cannot start it twice, and on again by TryShowLobby
// at the next showing.
void Lobby::SetPlayInteractable(bool on) {
    if (Button* play = _btnPlay.Get()) play->SetInteractable(on);
}

}  // namespace vb
