/*
 * Opens popups, runs the loading overlay and shows toasts. Each popup request passes through
 * OpenPopup, then an optional set-up, then the popup's own fade-in. PrepareLoading starts a
 * routine that keeps the overlay's pictures ready, and showing the overlay or disabling the
 * manager ends it. Toasts share one flag, closed when a toast is let through and opened again by a
 * timed routine.
 */
#include "game/ui/UIManager.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/PictureSet.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Notifier.h"
#include "game/ui/BackKey.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/Popup.h"
#include "game/ui/Toast.h"
#include "game/ui/popups/ConfirmPopup.h"
#include "game/ui/popups/DailyRewardPopup.h"
#include "game/ui/popups/OopsPopup.h"
#include "game/ui/popups/RatingPopup.h"
#include "game/ui/popups/SettingPopup.h"
#include "game/ui/popups/WarningPopup.h"

namespace vb {

namespace {
// Much shorter than the 3 seconds a toast is given, so toasts can overlap: requests at 0, 0.7 and
// 1.4 seconds are all let through.
constexpr float TOAST_SPACING_SECONDS = 0.6f;
constexpr float TOAST_HEIGHT = 300;
constexpr float TOAST_SECONDS = 3;
}  // namespace

void UIManager::DeclareFields(Fields<UIManager>& fields) {
    fields.Field("_toast", &UIManager::_toast)
        .Field("_popupParent", &UIManager::_popupParent)
        .Field("_loadingScreen", &UIManager::_loadingScreen);
}

void UIManager::OnUpdate() {
    if (Input::IsBackPressed()) BackKey::Press();
}

// Walks the children from last to first, because OpenPopup makes the newest popup the last
// sibling. Hidden popups stay as children and are skipped: with A and B active and C, the last,
// inactive, the result is B. A popup still animating out is active and counts.
Popup* UIManager::TopPopup() {
    Transform& parent = PopupParent();
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        GameObject& object = parent.GetChild(i)->GetGameObject();
        if (!object.ActiveSelf()) continue;
        // Children without a Popup are passed over; toasts sit among them when the manager's own
        // transform serves as the popup parent.
        if (Popup* popup = object.GetComponent<Popup>()) return popup;
    }
    return nullptr;
}

Transform& UIManager::PopupParent() {
    if (Transform* parent = _popupParent.Get()) return *parent;
    return GetTransform();
}

// T follows from the cache, not from className: the album is looked up as a plain Popup on the
// root of the AlbumPopup template. Callers must check for null.
template <class T>
T* UIManager::OpenPopup(Ref<T>& cache, const std::string& className) {
    if (!cache) {
        const std::string path = "Popups/" + className;
        std::shared_ptr<const Template> tmpl = Resources::Load<Template>(path);
        if (!tmpl) {
            Log::Line("UIManager: no popup template at " + path + "; the popup is not shown");
            return nullptr;
        }
        GameObject* object = tmpl->Instantiate(&PopupParent());
        T* popup = object ? object->GetComponent<T>() : nullptr;
        if (!popup) {
            Log::Line("UIManager: " + path + " has no " + className +
                      " on its root; the popup is not shown");
            // The object already hangs under the popup parent and the cache stays empty, so
            // without this each further request would leave another one behind.
            if (object) GameObject::DestroyImmediate(*object);
            return nullptr;
        }
        cache = Ref<T>(popup);
    }
    T* popup = cache.Get();
    // Active before the caller's fade-in, since FadeInWhenReady waits for pictures only on an
    // active, enabled popup.
    popup->GetGameObject().SetActive(true);
    popup->Reset();
    // Drawn above every other popup.
    popup->GetTransform().SetAsLastSibling();
    return popup;
}

void UIManager::ShowSettingPopup() {
    if (SettingPopup* popup = OpenPopup(_settingPopup, "SettingPopup")) {
        // Set-up comes before the fade-in, which gathers the pictures the popup is about to draw
        // and so needs its content in place.
        popup->SetUpSettingPopup();
        popup->FadeInWhenReady();
    }
}

void UIManager::ShowWarningPopup() {
    if (WarningPopup* popup = OpenPopup(_warningPopup, "WarningPopup")) popup->FadeInWhenReady();
}

void UIManager::ShowRatingPopup() {
    if (RatingPopup* popup = OpenPopup(_ratingPopup, "RatingPopup")) {
        popup->SetUpRatingPopup();
        popup->FadeInWhenReady();
    }
}

void UIManager::ShowAlbumPopup() {
    if (Popup* popup = OpenPopup(_albumPopup, "AlbumPopup")) {
        popup->SetUpPopup();
        popup->FadeInWhenReady();
    }
}

void UIManager::ShowDailyRewardPopup() {
    if (DailyRewardPopup* popup = OpenPopup(_dailyRewardPopup, "DailyRewardPopup")) {
        popup->SetUpDailyRewardPopup();
        popup->FadeInWhenReady();
    }
}

// The callbacks are handed to the popup; when it cannot be opened, neither of them runs.
void UIManager::ShowConfirmPopup(const std::string& text, std::function<void()> accept,
                                 std::function<void()> decline, const std::string& textConfirm,
                                 const std::string& textDecline) {
    if (ConfirmPopup* popup = OpenPopup(_confirmPopup, "ConfirmPopup")) {
        popup->ShowConfirmPopup(text, std::move(accept), std::move(decline), textConfirm,
                                textDecline);
        popup->FadeInWhenReady();
    }
}

void UIManager::PrepareLoading() {
    // A set handle means the pictures are already being kept, so repeated calls start only one
    // routine.
    if (!_loadingScreen || _loadingPicturesRoutine) return;
    _loadingPicturesRoutine = StartRoutine(KeepLoadingPictures());
}

// Both lambdas look the overlay up afresh on each call. If it is gone, backdrop returns an empty
// set and hidden returns false.
Routine UIManager::KeepLoadingPictures() {
    auto backdrop = [this] {
        auto set = std::make_unique<PictureSet>();
        if (LoadingScreen* loading = _loadingScreen.Get()) loading->AddBackdrop(*set);
        return set;
    };
    auto hidden = [this] {
        LoadingScreen* loading = _loadingScreen.Get();
        return loading && !loading->GetGameObject().ActiveSelf();
    };
    co_await _loadingPictures.Keep(backdrop, hidden);
    // Cleared on a normal end so that a later PrepareLoading can start again.
    _loadingPicturesRoutine = {};
}

void UIManager::ShowLoading(std::function<void()> callBack) {
    StopLoadingPictures();
    LoadingScreen* loading = _loadingScreen.Get();
    if (!loading) {
        // No overlay in this scene: the caller still goes on.
        if (callBack) callBack();
        return;
    }
    loading->GetGameObject().SetActive(true);
    loading->LoadingEffect(std::move(callBack));
}

void UIManager::StopLoadingPictures() {
    // What is not there yet is made for the overlay's own draw, not held back from it.
    if (_loadingPicturesRoutine) StopRoutine(_loadingPicturesRoutine);
    // A stopped routine never reaches its own last line, so the handle is cleared here.
    _loadingPicturesRoutine = {};
    _loadingPictures.Drop();
}

void UIManager::ShowManualLoading(bool isEnable) {
    // Only showing ends the preparation; a call that hides the overlay leaves it running.
    if (isEnable) StopLoadingPictures();
    if (LoadingScreen* loading = _loadingScreen.Get()) loading->GetGameObject().SetActive(isEnable);
}

void UIManager::UpdateResourceProgress(float progress) {
    if (LoadingScreen* loading = _loadingScreen.Get()) loading->UpdatePercent(progress);
}

void UIManager::ShowToast(const std::string& message) {
    // Recorded before the spacing check, so dropped messages are listed too.
    _shownToasts.push_back(message);
    // Toasts are not queued: one asked for too soon after the last is dropped.
    if (!_allowToast) return;
    GameObject* object = _toast ? _toast->Instantiate(Vector3{}, Vector3{}) : nullptr;
    Toast* toast = object ? object->GetComponent<Toast>() : nullptr;
    if (toast) {
        object->GetTransform().SetParent(&GetTransform(), false);
        object->GetTransform().SetLocalPosition(Vector3::Zero());
        toast->ShowToast(message, TOAST_HEIGHT, TOAST_SECONDS);
    } else {
        if (object) GameObject::DestroyImmediate(*object);
        Log::Info("Toast: " + message);
    }
    // A disabled manager cannot run the routine that opens the flag again, so the flag is left
    // open. Past this point a message that was only logged also counts for the spacing.
    if (!IsActiveAndEnabled()) return;
    _allowToast = false;
    StartRoutine(CheckToast());
}

void UIManager::OnCreated() {
    // The sink looks the manager up through a Ref for each message instead of capturing a raw
    // pointer.
    Ref<UIManager> self(*this);
    Notifier::SetSink(
        [self](const std::string& message) {
            if (UIManager* ui = self.Get()) ui->ShowToast(message);
        },
        this);
}

void UIManager::OnDestroyed() {
    Notifier::ClearSink(this);
}

void UIManager::OnDisabled() {
    // The spacing routine stops with the manager; do not leave toasts blocked.
    _allowToast = true;
    // Left set, this handle would make every later PrepareLoading return early.
    _loadingPicturesRoutine = {};
    _loadingPictures.Drop();
}

Routine UIManager::CheckToast() {
    // Counted in real time, like the toast's own animation.
    co_await Wait::RealSeconds(TOAST_SPACING_SECONDS);
    _allowToast = true;
}

}  // namespace vb
