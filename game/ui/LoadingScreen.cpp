#include "game/ui/LoadingScreen.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/PictureSet.h"
#include "engine/render/Sprite.h"
#include "engine/render/VectorArt.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace vb {

namespace {
constexpr float FILL_SECONDS = 1;
constexpr float DOT_SECONDS = 0.4f;
constexpr float GLIDE_SECONDS = 0.5f;
const char* const BASE_LABEL = "LOADING";
const char* const FULL_LABEL = "LOADING...";
}  // namespace

void LoadingScreen::DeclareFields(Fields<LoadingScreen>& fields) {
    fields.Field("_loadingProgress", &LoadingScreen::_loadingProgress)
        .Field("_loadingText", &LoadingScreen::_loadingText)
        .Field("_percent", &LoadingScreen::_percent)
        .Field("_loadingString", &LoadingScreen::_loadingString);
}

void LoadingScreen::SetFill(float amount) {
    if (Image* bar = _loadingProgress.Get()) bar->SetFillAmount(amount);
}

void LoadingScreen::OnCreated() {
    // It shows at a moment's notice, in the frame of a tap: its bar and title stay on the GPU
    // while it is hidden (under a megabyte), rather than be made again in that frame. The
    // backdrop on its root is a whole screen of pixels and comes and goes as ever.
    const Image* backdrop = GetComponent<Image>();
    for (Image* image : GetGameObject().GetComponentsInChildren<Image>(true))
        if (image != backdrop && image->GetSprite().art) image->GetSprite().art->SetKept(true);
}

void LoadingScreen::AddBackdrop(PictureSet& set) const {
    const Image* backdrop = GetComponent<Image>();
    if (!backdrop || !backdrop->GetSprite().art) return;
    const Sprite& sprite = backdrop->GetSprite();
    set.Add(sprite.art, sprite.DensityForWidth(Camera::ReferenceSize().x));
}

void LoadingScreen::OnEnabled() {
    // Every showing starts from an empty bar.
    _percent = 0;
}

void LoadingScreen::OnStart() {
    SetFill(_percent);
    LoadingEffect([] {});
}

void LoadingScreen::LoadingEffect(std::function<void()> callBack) {
    SetFill(0);
    _loadingCallBack = std::move(callBack);
    StopRoutine(_loadingTextEffect);
    if (IsActiveAndEnabled()) _loadingTextEffect = StartRoutine(TextEffect());
    Image* bar = _loadingProgress.Get();
    auto finish = [ref = Ref<LoadingScreen>(this)] {
        if (!ref) return;
        std::function<void()> callBack = std::move(ref->_loadingCallBack);
        ref->_loadingCallBack = nullptr;
        if (callBack) callBack();
        if (!ref) return;
        ref->StopRoutine(ref->_loadingTextEffect);
        ref->GetGameObject().SetActive(false);
    };
    if (bar)
        Tweens::FillAmount(*bar, 1, FILL_SECONDS).SetEase(Ease::OUT_SINE).OnComplete(finish);
    else
        Tweens::DelayedCall(this, FILL_SECONDS, finish);
}

void LoadingScreen::CompleteNow() {
    if (!_loadingCallBack && !GetGameObject().ActiveSelf()) return;
    // Completing the fill runs its end: the callback, then the overlay hides.
    if (Image* bar = _loadingProgress.Get()) Tweens::Kill(*bar, true);
    Tweens::Kill(*this, true);
}

Routine LoadingScreen::TextEffect() {
    for (;;) {
        co_await Wait::Seconds(DOT_SECONDS);
        _loadingString += ".";
        if (Text* label = _loadingText.Get()) label->SetText(_loadingString);
        // The label keeps the three dots until the next tick.
        if (_loadingString == FULL_LABEL) _loadingString = BASE_LABEL;
    }
}

void LoadingScreen::ShowProgress(float percent) {
    // Killed without completing: the fill shows what is loaded, not the time.
    if (Image* bar = _loadingProgress.Get()) Tweens::Kill(*bar, false);
    Tweens::Kill(*this, false);
    StopRoutine(_manualLoadEffect);
    _percent = std::clamp(percent, 0.0f, 1.0f);
    SetFill(_percent);
    if (_percent < 1) return;
    std::function<void()> callBack = std::move(_loadingCallBack);
    _loadingCallBack = nullptr;
    Ref<LoadingScreen> self(this);
    if (callBack) callBack();
    if (!self) return;
    StopRoutine(_loadingTextEffect);
    GetGameObject().SetActive(false);
}

void LoadingScreen::UpdatePercent(float percent) {
    StopRoutine(_manualLoadEffect);
    if (IsActiveAndEnabled()) _manualLoadEffect = StartRoutine(ManualLoad(percent));
}

Routine LoadingScreen::ManualLoad(float percent) {
    const float start = _percent;
    _percent = std::clamp(percent, 0.0f, 1.0f);
    float elapsed = 0;
    SetFill(start);
    for (;;) {
        co_await Wait::NextFrame();
        elapsed += Time::DeltaTime();
        const float t = std::clamp(elapsed / GLIDE_SECONDS, 0.0f, 1.0f);
        SetFill(start + (_percent - start) * t);
        if (t >= 1) break;
    }
    if (_percent == 1) GetGameObject().SetActive(false);
}

}  // namespace vb
