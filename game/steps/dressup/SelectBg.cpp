/*
 * Builds the row of background cells, tracks the chosen one and slides the panel out before the
 * play moves on. OnCreated loads the pictures and makes the cells, which already chooses
 * background 0; OnEnabled then brings the panel in once its pictures are ready. Cell taps arrive
 * in OnChooseBg, which moves the highlight and hands the picture to the host. Taps on next and
 * back arrive in OnClickNavigate, which sets _isLeaving; ShowPanelWhenReady and OnChooseBg read
 * that flag so that neither undoes the exit.
 */
#include "game/steps/dressup/SelectBg.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/PictureSet.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "game/core/UserData.h"
#include "game/play/PlayPictures.h"
#include "game/play/StepHost.h"
#include "game/services/FirebaseManager.h"
#include "game/steps/dressup/ItemSelectBg.h"

namespace vb {

namespace {
constexpr float SLIDE_TIME = 0.5f;
}  // namespace

void SelectBg::DeclareFields(Fields<SelectBg>& f) {
    f.Inherit<StepData>()
        .Field("_scrollRect", &SelectBg::_scrollRect)
        .Field("_prefItemBg", &SelectBg::_prefItemBg)
        .Field("_rectTransform", &SelectBg::_rectTransform)
        .Field("_btnNext", &SelectBg::_btnNext)
        .Field("_btnPrev", &SelectBg::_btnPrev)
        .Field("_arrayAdsRequire", &SelectBg::_arrayAdsRequire)
        .Field("_height", &SelectBg::_height);
}

void SelectBg::OnCreated() {
    // Filled before InitCatalog runs, which looks up each background's index in this list.
    _listAdsRequire = _arrayAdsRequire;
    if (RectTransform* rect = _rectTransform.Get()) {
        _enablePos = rect->AnchoredPosition();
        // The hidden place is the authored one lowered by _height: a rest position of y = 100 and
        // the default 465 give y = -365.
        _disablePos = {_enablePos.x, _enablePos.y - _height};
    }
    _canvas = GetGameObject().GetComponentInChildren<Canvas>(true);
    if (Canvas* canvas = _canvas.Get()) canvas->SetCamera(Camera::Main());
    BindButton(_btnNext, 1);
    BindButton(_btnPrev, -1);
    // Numbered file names keep background 0 the default.
    _listBg = Resources::LoadAll<Sprite>(BACKGROUND_FOLDER);
    if (_listBg.empty()) Log::Line("SelectBg: no background under " + BACKGROUND_FOLDER);
    InitCatalog();
}

void SelectBg::OnEnabled() {
    StepData::OnEnabled();
    StartRoutine(ShowPanelWhenReady());
}

Routine SelectBg::ShowPanelWhenReady() {
    RectTransform* rect = _rectTransform.Get();
    // When the panel is the step's own object, the hiding below would deactivate the step itself,
    // so the wait is skipped and the catalog is simply enabled.
    if (!rect || &rect->GetGameObject() == &GetGameObject()) {
        EnableCatalog(true);
        co_return;
    }
    // Its thumbnails would be made while this frame waits: the panel sits this frame out and
    // wakes in the next one before it is drawn, below the screen, its pictures held back from
    // the draws until they are in.
    rect->GetGameObject().SetActive(false);
    co_await Wait::NextFrame();
    // The panel may have gone during the wait, so the condition reads the Ref again and refreshes
    // rect for the lines that follow.
    if (!(rect = _rectTransform.Get())) co_return;
    rect->SetAnchoredPosition(_disablePos);
    rect->GetGameObject().SetActive(true);
    std::unique_ptr<PictureSet> pictures = PlayPictures::Gather(GetGameObject());
    while (pictures && !pictures->IsDone()) {
        co_await Wait::NextFrame();
        pictures->Advance();
    }
    // Once leaving has begun the slide out is under way, and EnableCatalog(true) would kill that
    // tween and bring the panel back.
    if (_isLeaving || !(rect = _rectTransform.Get())) co_return;
    // Placed at rest directly, so the tween that EnableCatalog starts has no distance left to
    // cover.
    rect->SetAnchoredPosition(_enablePos);
    EnableCatalog(true);
}

void SelectBg::OnStart() {
    StepData::OnStart();
    Host().HideNavigation();
}

void SelectBg::BindButton(const Ref<GameObject>& button, int direction) {
    Button* b = button ? button->GetComponent<Button>() : nullptr;
    if (!b) return;
    Ref<SelectBg> self(*this);
    b->OnClick().AddListener([self, direction] {
        if (SelectBg* step = self.Get()) step->OnClickNavigate(direction);
    });
}

ItemSelectBg* SelectBg::Cell(int index) const {
    // An index out of range gives null, as does a cell whose Ref no longer resolves, so callers
    // have one case to test.
    if (index < 0 || index >= CellCount()) return nullptr;
    return _listItem[static_cast<size_t>(index)].Get();
}

void SelectBg::InitCatalog() {
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetNormalizedPosition({0, 1});
    if (RectTransform* rect = _rectTransform.Get()) Tweens::Kill(*rect);
    for (int i = 0; i < static_cast<int>(_listBg.size()); ++i) {
        ItemSelectBg* cell = MakeCell();
        // The template is the same for each picture, so the first failure ends the loop; cells
        // already made stay in the list.
        if (!cell) break;
        // The list holds background indexes: with {2, 5}, cells 2 and 5 ask for an ad and the
        // others do not.
        const bool isAds =
            std::find(_listAdsRequire.begin(), _listAdsRequire.end(), i) != _listAdsRequire.end();
        // Has to come before OnChooseBg, which reads the cell's picture; InitItem also turns the
        // highlight off and would undo the choice if it ran second.
        cell->InitItem(_listBg[static_cast<size_t>(i)], isAds, *this);
        // Background 0 is the default, ad or not.
        if (i == 0) OnChooseBg(*cell);
    }
}

ItemSelectBg* SelectBg::MakeCell() {
    RectTransform* content = _scrollRect ? _scrollRect->Content() : nullptr;
    GameObject* made =
        _prefItemBg ? _prefItemBg->Instantiate({}, {}, content ? &content->GetTransform() : nullptr)
                    : nullptr;
    ItemSelectBg* cell = made ? made->GetComponent<ItemSelectBg>() : nullptr;
    if (!cell) {
        // The copy already sits under the scroll content, so it would stay in the row as a stray
        // object if it were not destroyed.
        if (made) GameObject::DestroyImmediate(*made);
        Log::Line("SelectBg:_prefItemBg: the cell template carries no ItemSelectBg");
        return nullptr;
    }
    made->GetTransform().SetLocalScale(Vector3::One());
    made->GetTransform().SetLocalPosition({});
    _listItem.emplace_back(*cell);
    return cell;
}

void SelectBg::EnableCatalog(bool isEnable) {
    RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    // A tween still running is stopped first, or two of them would pull the panel towards
    // different places.
    Tweens::Kill(*rect);
    Tweens::AnchorPos(*rect, isEnable ? _enablePos : _disablePos, SLIDE_TIME);
}

void SelectBg::OnChooseBg(ItemSelectBg& item) {
    // An ad callback can deliver a choice after leaving has begun; next then stays hidden, as
    // ShowButtons left it.
    if (!_isLeaving)
        if (GameObject* next = _btnNext.Get()) next->SetActive(true);
    // Choosing the current cell again ends here, after next has been shown but before the host is
    // asked to show the same background again.
    if (_currentItem.Get() == &item) return;
    if (ItemSelectBg* previous = _currentItem.Get()) previous->ToggleHighLight(false);
    _currentItem = Ref<ItemSelectBg>(item);
    item.ToggleHighLight(true);
    Host().ShowBackground(AssetRef<Sprite>(BACKGROUND_FOLDER, item.BgImage()));
}

void SelectBg::ShowButtons(bool isShown) {
    if (GameObject* next = _btnNext.Get()) next->SetActive(isShown);
    if (GameObject* prev = _btnPrev.Get()) prev->SetActive(isShown);
}

void SelectBg::OnClickNavigate(int direction) {
    // A second tap while the panel slides away would move the play twice.
    if (_isLeaving) return;
    _isLeaving = true;
    ShowButtons(false);
    StartRoutine(HidePanel(direction));
    // The exit event is meant for next (1) and not for back (-1). Clearing the flag before logging
    // keeps later exits from sending it again.
    if (direction <= 0 || !UserData::CheckFirstTimeCall(FIRST_EXIT_EVENT)) return;
    UserData::SetFirstTimeCall(FIRST_EXIT_EVENT, false);
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogEvent(FIRST_EXIT_EVENT);
}

Routine SelectBg::HidePanel(int direction) {
    EnableCatalog(false);
    // The wait equals the length of the tween, so the play moves on when the panel has finished
    // sliding.
    co_await Wait::Seconds(SLIDE_TIME);
    Host().Navigate(direction);
}

}  // namespace vb
