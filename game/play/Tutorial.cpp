/*
 * Guides the player with a hand that taps and then follows a path, over and over, until the first
 * touch. Creation claims the one showing through a stored flag. After that a tilt tween and a
 * movement routine hand over to each other, so only one of them runs at a time and dismissal has
 * to stop both.
 */
#include "game/play/Tutorial.h"

#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputCapture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace vb {

void Tutorial::DeclareFields(Fields<Tutorial>& f) {
    f.Field("_speed", &Tutorial::_speed)
        .Field("_hand", &Tutorial::_hand)
        .Field("_path", &Tutorial::_path)
        .Field("_loopInstruction", &Tutorial::_loopInstruction)
        .Field("_delayStart", &Tutorial::_delayStart)
        .Field("_delayLoop", &Tutorial::_delayLoop);
}

std::string Tutorial::Key() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent ? parent->Name() : Name();
}

void Tutorial::OnCreated() {
    const std::string key = Key();
    // A key never written reads as 1, so only the first creation under this parent's name gets
    // past here.
    if (Prefs::GetInt(key, 1) != 1) {
        GetGameObject().SetActive(false);
        return;
    }
    Log::Info("Show Tutorial Step " + key);
    // Counted as shown from now on, even if the app closes before the guide is dismissed.
    Prefs::SetInt(key, 0);
    _isValid = true;
}

void Tutorial::OnStart() {
    if (_isValid) TouchAndMove(_delayStart);
}

void Tutorial::OnUpdate() {
    if (InputCapture::IsCaptured() || !_isValid || !Input::IsPointerHeld()) return;
    Dismiss();
}

// The tween's completion would start the routine again, so it is killed as well as the routines
// being stopped.
void Tutorial::Dismiss() {
    _isValid = false;
    if (_hand) {
        Tweens::Kill(_hand->GetTransform(), false);
        _hand->SetActive(false);
    }
    StopAllRoutines();
}

void Tutorial::PlaceHand(float distance) {
    if (_hand && _path)
        _hand->GetTransform().SetPosition(_path->PointAtDistance(distance, _loopInstruction));
}

void Tutorial::TouchAndMove(float delay) {
    if (!_hand || !_path) {
        Log::Line(Name() + ":Tutorial: no hand or no path to show");
        return;
    }
    Transform& hand = _hand->GetTransform();
    hand.SetLocalEulerAngles({0, 0, TILT_DEGREES});
    // The hand waits at the start of the path during the delay, not where the last pass left it.
    PlaceHand(0);
    Tweens::RotateLocal(hand, Vector3::Zero(), TAP_SECONDS)
        .SetEase(Ease::OUT_SINE)
        .SetDelay(delay)
        .OnComplete([this] {
            // Reset for each pass; otherwise the loop below would end at once on the second one.
            _distantCovered = 0;
            StartRoutine(MoveAlongPath());
        });
}

Routine Tutorial::MoveAlongPath() {
    while (_distantCovered < _path->Length()) {
        // Scaled by frame time, so the pace does not depend on the frame rate: at speed 2, a frame
        // of 0.02 s adds 0.04. The last addition may overshoot the length, and the loop
        // instruction then decides where the hand lands.
        _distantCovered += _speed * Time::DeltaTime();
        PlaceHand(_distantCovered);
        co_await Wait::NextFrame();
    }
    co_await Wait::Seconds(_delayLoop);
    // Only the first pass uses the start delay; repeats have already waited out the loop delay.
    TouchAndMove(0);
}

}  // namespace vb
