/*
 * Shows a caption and a swinging finger once, then removes both at the first fresh touch. Creation
 * reads and clears the stored flag and decides whether the hint is live; start and update do
 * nothing unless it is. Dismissal ends the tweens that start set going.
 */
#include "game/play/StepHint.h"

#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputCapture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace vb {

void StepHint::DeclareFields(Fields<StepHint>& f) {
    f.Field("_panel", &StepHint::_panel)
        .Field("_finger", &StepHint::_finger)
        .Field("_gesture", &StepHint::_gesture);
}

std::string StepHint::Key() const {
    const GameObject* parent = GetGameObject().Parent();
    // Under a parent named Brush the key is HintBrush. Renaming the parent changes the key, so the
    // hint would show again.
    return "Hint" + (parent ? parent->Name() : Name());
}

void StepHint::OnCreated() {
    const std::string key = Key();
    // A key never written reads as the default 1, which is what lets the first visit through.
    if (Prefs::GetInt(key, 1) != 1) {
        GetGameObject().SetActive(false);
        return;
    }
    Log::Line("Show Step Hint " + key);
    // Counted as shown from now on, as the pointing hand is.
    Prefs::SetInt(key, 0);
    _isShown = true;
    // Remembers a press already under way, so that update can ignore it until the pointer is seen
    // released.
    _isHeldBefore = Input::IsPointerHeld();
    if (Canvas* canvas = GetGameObject().GetComponent<Canvas>()) canvas->SetCamera(Camera::Main());
}

void StepHint::OnStart() {
    if (!_isShown) return;
    if (RectTransform* panel = _panel.Get()) {
        panel->GetTransform().SetLocalScale(Vector3::Zero());
        Tweens::Scale(panel->GetTransform(), 1.0f, POP_SECONDS).SetEase(Ease::OUT_BACK);
    }
    // With the default gesture a finger at y 100 swings to 40 and back. The delay keeps it still
    // until the panel has popped, and -1 loops without end, so the tween has to be killed.
    if (RectTransform* finger = _finger.Get()) {
        // The finger goes the way the player's should, and back, until the first touch.
        Tweens::AnchorPos(*finger, finger->AnchoredPosition() + _gesture, GESTURE_SECONDS)
            .SetEase(Ease::IN_OUT_SINE)
            .SetDelay(POP_SECONDS)
            .SetLoops(-1, LoopType::YOYO);
    }
}

void StepHint::OnUpdate() {
    if (!_isShown) return;
    if (!Input::IsPointerHeld()) {
        _isHeldBefore = false;
        return;
    }
    // A finger still down from the step before has not seen the hint yet.
    if (InputCapture::IsCaptured() || _isHeldBefore) return;
    Dismiss();
}

void StepHint::Dismiss() {
    _isShown = false;
    // Each kill names the same target its tween was started on: the panel's transform, but the
    // finger's rect itself.
    if (RectTransform* panel = _panel.Get()) Tweens::Kill(panel->GetTransform(), false);
    if (RectTransform* finger = _finger.Get()) Tweens::Kill(*finger, false);
    GetGameObject().SetActive(false);
}

}  // namespace vb
