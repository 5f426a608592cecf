/*
 * Plays a message's whole life from a single ShowToast call, which starts a fade, a scale pulse, a
 * rise and a delayed removal side by side. All of them run unscaled, so a paused or slowed game
 * does not hold a toast on screen. Nothing has to be called afterwards.
 */
#include "game/ui/Toast.h"

#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace vb {

namespace {
constexpr float FADE_SECONDS = 0.5f;
constexpr float PULSE_SCALE = 1.3f;
constexpr float PULSE_SECONDS = 0.25f;
// The fade ends half a second before the toast's end; the settle after the pulse lasts as long.
constexpr float TAIL_SECONDS = 1;
constexpr float REMOVE_MARGIN_SECONDS = 0.1f;
}  // namespace

void Toast::DeclareFields(Fields<Toast>& fields) {
    fields.Field("_duration", &Toast::_duration)
        .Field("_text", &Toast::_text)
        .Field("_canvasGroup", &Toast::_canvasGroup);
}

void Toast::ShowToast(const std::string& mess, float height, float time) {
    if (Text* text = _text.Get()) text->SetText(mess);
    Transform& transform = GetTransform();
    transform.SetLocalScale(Vector3::One());
    _duration = time;

    // With time = 3 the fade waits 2 s and is over at 2.5 s. A time below TAIL_SECONDS would make
    // this delay, and the settle below, negative.
    if (CanvasGroup* group = _canvasGroup.Get())
        Tweens::Fade(*group, 0, FADE_SECONDS).SetDelay(time - TAIL_SECONDS).SetUnscaled();
    // The two steps run one after the other: up to 1.3 in 0.25 s, then back to 1 over 2 s for a 3
    // s toast.
    SequenceHandle pulse = Tweens::NewSequence(&transform);
    pulse
        .Append(Tweens::Scale(transform, PULSE_SCALE, PULSE_SECONDS)
                    .SetEase(Ease::OUT_SINE)
                    .SetUnscaled())
        .Append(Tweens::Scale(transform, 1, time - TAIL_SECONDS)
                    .SetEase(Ease::IN_OUT_SINE)
                    .SetUnscaled());
    pulse.SetUnscaled();
    Tweens::MoveLocalY(transform, transform.LocalPosition().y + height, _duration)
        .SetEase(Ease::OUT_SINE)
        .SetUnscaled();
    // The plate fits the new text at once, not at the next layout pass.
    if (RectTransform* rect = GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuild(*rect);
    // The margin puts removal at 3.1 s for a 3 s toast, after the rise has ended. The Ref covers a
    // toast destroyed earlier by other means.
    Tweens::DelayedCall(this, _duration + REMOVE_MARGIN_SECONDS, [ref = Ref<Toast>(this)] {
        if (ref) GameObject::Destroy(ref->GetGameObject());
    }).SetUnscaled();
}

}  // namespace vb
