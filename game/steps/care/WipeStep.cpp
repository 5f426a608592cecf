#include "game/steps/care/WipeStep.h"

#include "engine/core/Input.h"
#include "engine/core/InputCapture.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "game/play/FocusPoint.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SFXManager.h"
#include "game/steps/care/CareTool.h"
#include "game/steps/paint/MaskTexture.h"
#include "game/steps/paint/PaintBrush.h"

namespace vb {

void WipeStep::OnCreated() {
    if (auto* mask = GetComponent<MaskTexture>()) _mask = Ref<MaskTexture>(*mask);
    if (Camera* camera = Camera::Main()) _mainCamera = Ref<Camera>(*camera);
    _enableTouch = true;
    _count = 0;
}

void WipeStep::OnTriggerFocus(FocusPoint& point) {
    // Points the tool crosses once the step is finishing do not count.
    PaintBrush::Touch(point, _enableTouch, _count);
}

void WipeStep::OnUpdate() {
    if (InputCapture::IsCaptured() || !_enableTouch) return;
    if (Input::IsPointerHeld()) {
        Stroke();
        return;
    }
    if (!Input::IsPointerReleased()) return;
    // All but two points will do, and only when the finger is lifted.
    if (PaintBrush::IsCovered(_count, _checkPoint)) {
        if (GameObject* rest = _mainTexture.Get()) rest->SetActive(false);
        StartRoutine(OnComplete());
    }
    if (SFXManager* sound = SFXManager::Instance()) sound->StopStepAudio();
}

Routine WipeStep::OnComplete() {
    if (SFXManager* sound = SFXManager::Instance()) sound->StopStepAudio();
    _enableTouch = false;
    CareTool::PutAway(_tool.Get(), GetTransform().Position());
    co_await Wait::Seconds(1);
    CompleteStep();
}

void WipeStep::CompleteStep() {
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogEvent(CompletedEvent());
    StepData::CompleteStep();
}

}  // namespace vb
