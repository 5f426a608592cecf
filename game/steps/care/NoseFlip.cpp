/*
 * Turns the finger's movement into the drag of the strip's handle. While the finger is held the
 * handle eases after it and the peeling sound plays; on release the curl takes over and decides
 * whether the strip comes off. The curl must be initialised at the start, before any drag, because
 * it measures the strip where it lies.
 */
#include "game/steps/care/NoseFlip.h"

#include "engine/content/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/InputCapture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/play/StepHost.h"
#include "game/services/SFXManager.h"
#include "game/steps/care/CurlEf.h"

namespace vb {

void NoseFlip::DeclareFields(Fields<NoseFlip>& f) {
    f.Inherit<StepData>()
        .Field("_curlEff", &NoseFlip::_curlEff)
        .Field("_pointer", &NoseFlip::_pointer)
        .Field("_speed", &NoseFlip::_speed);
}

void NoseFlip::OnCreated() {
    if (Camera* camera = Camera::Main()) _mainCamera = Ref<Camera>(*camera);
}

void NoseFlip::OnStart() {
    if (CurlEf* curl = _curlEff.Get()) curl->InitCurl();
}

void NoseFlip::FollowFinger(Transform& handle) const {
    const Camera* camera = _mainCamera.Get();
    if (!camera) return;
    const float target = camera->ScreenToWorld(Input::PointerPosition()).x;
    const float t = Mathf::Clamp01(_speed * Time::DeltaTime());
    Vector3 at = handle.Position();
    // Only x follows the finger; y stays as it was. With the handle at 2, the finger at 4 and t at
    // 0.1, the handle moves to 2.2.
    at.x += (target - at.x) * t;
    at.z = 0;
    handle.SetPosition(at);
}

void NoseFlip::OnUpdate() {
    if (InputCapture::IsCaptured()) return;
    Transform* handle = _pointer.Get();
    SFXManager* sound = SFXManager::Instance();
    if (Input::IsPointerHeld() && handle) {
        FollowFinger(*handle);
        // The peeling sound starts again each time its clip ends while the finger stays down.
        if (sound && sound->IsPlaying()) return;
        if (sound) sound->PlayStepAudio(Configs::SOUND_INDEX::GEL);
    }
    if (Input::IsPointerReleased()) {
        // The curl works from where the handle is now, so the drag has to leave it in place until
        // this call.
        if (CurlEf* curl = _curlEff.Get()) curl->ReleasePointer();
        if (sound) sound->StopStepAudio();
    }
    // The finger takes the handle over from a fall-back or a fly-off in progress.
    if (Input::IsPointerPressed() && handle) Tweens::Kill(*handle);
}

void NoseFlip::CompleteStep() {
    // The event and the sparkle come before the base completion, which ends the sequence.
    Host().LogEvent("completed_unose");
    Sparkle();
    StepData::CompleteStep();
}

}  // namespace vb
