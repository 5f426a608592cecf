#include "game/steps/care/WipeStep.h"

#include "engine/core/Input.h"
#include "engine/core/InputCapture.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "game/play/FocusPoint.h"
#include "game/services/SFXManager.h"
#include "game/steps/paint/MaskTexture.h"

namespace vb {

void WipeStep::OnCreated() {
    if (auto* mask = GetComponent<MaskTexture>()) _mask = Ref<MaskTexture>(*mask);
    if (Camera* camera = Camera::Main()) _mainCamera = Ref<Camera>(*camera);
}

void WipeStep::OnTriggerFocus(FocusPoint& point) {
    // Points the tool crosses once the step is finishing do not count.
    _checks.Touch(point);
}

void WipeStep::OnUpdate() {
    if (InputCapture::IsCaptured() || !_checks.IsEnabled()) return;
    if (Input::IsPointerHeld()) {
        Stroke();
        return;
    }
    if (!Input::IsPointerReleased()) return;
    // All but two points will do, and only when the finger is lifted.
    if (_checks.IsCovered()) {
        if (GameObject* rest = _mainTexture.Get()) rest->SetActive(false);
        OnComplete();
    }
    if (SFXManager* sound = SFXManager::Instance()) sound->StopStepAudio();
}

void WipeStep::OnComplete() {
    if (SFXManager* sound = SFXManager::Instance()) sound->StopStepAudio();
    _checks.Enable(false);
    StartRoutine(FinishWithSparkle(_tool.Get()));
}

}  // namespace vb
