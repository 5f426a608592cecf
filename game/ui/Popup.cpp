#include "game/ui/Popup.h"

#include "engine/content/Fields.h"
#include "engine/core/InputCapture.h"
#include "engine/core/Transform.h"
#include "engine/render/PictureSet.h"
#include "engine/render/VectorArt.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace vb {

namespace {
constexpr float FADE_SECONDS = 0.3f;
constexpr float POP_SECONDS = 0.4f;
constexpr float GROWN_SCALE = 1.5f;
// An exact run gives the picture threads this many frames before it waits for them (a fifth of
// a second at the fixed step: a large panel is made in about that); a window shows the popup as
// soon as they are in.
constexpr int EXACT_LEAD_FRAMES = 12;
}  // namespace

void Popup::DeclareFields(Fields<Popup>& fields) {
    fields.Field("_rectTransform", &Popup::_rectTransform)
        .Field("_mask", &Popup::_mask)
        .Field("_panel", &Popup::_panel)
        .Field("_targetAlpha", &Popup::_targetAlpha);
}

Popup::Popup() = default;
Popup::~Popup() = default;

void Popup::OnEnabled() {
    InputCapture::SetCaptured(true);
}

void Popup::OnDisabled() {
    // One flag, not a count: any popup closing clears it.
    InputCapture::SetCaptured(false);
    // Its routine stopped with it: a fade-in still waiting for pictures is dropped.
    if (_pictures) {
        _pictures.reset();
        _isAllowClick = true;
    }
}

void Popup::Bind(const Ref<Button>& button, std::function<void()> action) {
    if (Button* b = button.Get()) b->OnClick().AddListener(std::move(action));
}

void Popup::Reset() {
    if (Image* mask = _mask.Get()) mask->SetAlpha(0);
    if (CanvasGroup* panel = _panel.Get()) {
        panel->SetAlpha(0);
        panel->GetTransform().SetLocalScale(Vector3::Zero());
    }
    GetTransform().SetLocalScale(Vector3::One());
    GetTransform().SetLocalPosition(Vector3::Zero());
    if (RectTransform* rect = _rectTransform.Get()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

void Popup::OnFadeIn() {
    if (!_isAllowClick) return;
    _isAllowClick = false;
    Reset();
    CanvasGroup* panel = _panel.Get();
    if (!panel) {
        _isAllowClick = true;
        return;
    }
    panel->GetTransform().SetLocalScale(Vector3::One() * GROWN_SCALE);
    Tweens::Scale(panel->GetTransform(), 1, FADE_SECONDS)
        .SetEase(Ease::OUT_SINE)
        .SetUnscaled()
        .OnComplete([ref = Ref<Popup>(this)] {
            if (ref) ref->_isAllowClick = true;
        });
    Tweens::Fade(*panel, 1, FADE_SECONDS).SetUnscaled();
    if (Image* mask = _mask.Get()) Tweens::Fade(*mask, _targetAlpha, FADE_SECONDS).SetUnscaled();
}

void Popup::FadeInWhenReady() {
    if (!_isAllowClick) return;
    Reset();
    std::unique_ptr<PictureSet> pictures = GatherShownPictures();
    if (!pictures || pictures->IsDone() || !IsActiveAndEnabled()) {
        OnFadeIn();
        return;
    }
    _isAllowClick = false;
    _pictures = std::move(pictures);
    StopRoutine(_picturesRoutine);
    _picturesRoutine = StartRoutine(FadeInOnceLoaded());
}

std::unique_ptr<PictureSet> Popup::GatherShownPictures() {
    CanvasGroup* panel = _panel.Get();
    Image* mask = _mask.Get();
    // The start pose draws nothing (transparent, shrunk): gathered opaque at the poses the
    // fade-in is drawn at, grown (its first frames: a picture drawn below its own size is made
    // denser there, and kept) and at rest, then put back.
    const float panelAlpha = panel ? panel->Alpha() : 0;
    const Vector3 panelScale = panel ? panel->GetTransform().LocalScale() : Vector3::One();
    const float maskAlpha = mask ? mask->Alpha() : 0;
    if (panel) panel->SetAlpha(1);
    if (mask) mask->SetAlpha(_targetAlpha);
    auto pictures = std::make_unique<PictureSet>();
    bool gathered = false;
    for (float scale : {GROWN_SCALE, 1.0f}) {
        if (panel) panel->GetTransform().SetLocalScale(Vector3::One() * scale);
        gathered = Canvas::AddScreenPictures(GetGameObject(), *pictures) || gathered;
    }
    if (panel) {
        panel->SetAlpha(panelAlpha);
        panel->GetTransform().SetLocalScale(panelScale);
    }
    if (mask) mask->SetAlpha(maskAlpha);
    if (!gathered) return nullptr;
    pictures->Start();
    return pictures;
}

Routine Popup::FadeInOnceLoaded() {
    if (VectorArt::IsExact())
        for (int frame = 0; frame < EXACT_LEAD_FRAMES; ++frame) co_await Wait::NextFrame();
    while (_pictures && !_pictures->IsDone()) {
        co_await Wait::NextFrame();
        _pictures->Advance();
    }
    _pictures.reset();
    _picturesRoutine = {};
    _isAllowClick = true;
    OnFadeIn();
}

void Popup::OnShow() {
    if (!_isAllowClick) return;
    _isAllowClick = false;
    Reset();
    GetTransform().SetAsLastSibling();
    CanvasGroup* panel = _panel.Get();
    if (!panel) {
        _isAllowClick = true;
        return;
    }
    panel->SetAlpha(1);
    Tweens::Scale(panel->GetTransform(), 1, POP_SECONDS)
        .SetEase(Ease::OUT_BACK)
        .SetUnscaled()
        .OnComplete([ref = Ref<Popup>(this)] {
            if (ref) ref->_isAllowClick = true;
        });
    if (Image* mask = _mask.Get()) Tweens::Fade(*mask, _targetAlpha, POP_SECONDS).SetUnscaled();
}

void Popup::OnClickHide() {
    if (!_isAllowClick) return;
    OnHide([] {});
}

void Popup::HideNow() {
    // The show's tweens would fight the hide and mark the popup clickable half way through it.
    if (CanvasGroup* panel = _panel.Get()) {
        Tweens::Kill(panel->GetTransform());
        Tweens::Kill(*panel);
    }
    if (Image* mask = _mask.Get()) Tweens::Kill(*mask);
    OnHide([] {});
}

void Popup::OnHide(std::function<void()> callBack) {
    _isAllowClick = false;
    SequenceHandle sequence = Tweens::NewSequence(this);
    if (CanvasGroup* panel = _panel.Get())
        sequence.Insert(0, Tweens::Scale(panel->GetTransform(), 0, FADE_SECONDS)
                               .SetEase(Ease::IN_BACK)
                               .SetUnscaled());
    if (Image* mask = _mask.Get())
        sequence.Insert(0, Tweens::Fade(*mask, 0, FADE_SECONDS).SetUnscaled());
    // An empty sequence still takes the hide's time, so the flag behaves the same.
    sequence.AppendInterval(0);
    sequence.SetUnscaled().OnComplete([ref = Ref<Popup>(this), callBack = std::move(callBack)] {
        if (ref) ref->FinishHide(callBack);
    });
}

void Popup::OnFadeOut(std::function<void()> callBack) {
    _isAllowClick = false;
    SequenceHandle sequence = Tweens::NewSequence(this);
    if (CanvasGroup* panel = _panel.Get()) {
        sequence.Insert(0, Tweens::Scale(panel->GetTransform(), GROWN_SCALE, FADE_SECONDS)
                               .SetEase(Ease::OUT_SINE)
                               .SetUnscaled());
        sequence.Insert(0, Tweens::Fade(*panel, 0, FADE_SECONDS).SetUnscaled());
    }
    if (Image* mask = _mask.Get())
        sequence.Insert(0, Tweens::Fade(*mask, 0, FADE_SECONDS).SetUnscaled());
    sequence.AppendInterval(0);
    sequence.SetUnscaled().OnComplete([ref = Ref<Popup>(this), callBack = std::move(callBack)] {
        if (ref) ref->FinishHide(callBack);
    });
}

void Popup::FinishHide(const std::function<void()>& callBack) {
    _isAllowClick = true;
    GetGameObject().SetActive(false);
    if (callBack) callBack();
}

}  // namespace vb
