/*
 * Drives a painted step from creation to finish: SetTexture opens the check points, OnTriggerFocus
 * counts them, and OnUpdate ends the step through the virtual CompleteStep, which must disable
 * _checks to stop further strokes.
 */
#include "game/steps/paint/MaskPaintStep.h"

#include "engine/core/InputCapture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "game/play/FocusPoint.h"
#include "game/services/SFXManager.h"
#include "game/steps/paint/PaintBrush.h"
#include "game/steps/paint/ReveseMaskTexture.h"

namespace vb {

void MaskPaintStep::OnCreated() {
    if (auto* mask = GetComponent<ReveseMaskTexture>()) _mask = Ref<ReveseMaskTexture>(*mask);
    if (Camera* camera = Camera::Main()) _mainCamera = Ref<Camera>(*camera);
    // Comes after the mask lookup, since SetTexture passes the art to _mask.
    SetTexture();
}

void MaskPaintStep::SetTexture() {
    if (ReveseMaskTexture* mask = _mask.Get()) mask->SetTexture(_texture.Asset());
    if (Transform* brush = _brush.Get()) brush->GetGameObject().SetActive(true);
    _checks.Enable(true);
}

void MaskPaintStep::OnTriggerFocus(FocusPoint& point) {
    Log::Info("Trigger focus");
    _checks.Touch(point);
}

void MaskPaintStep::OnUpdate() {
    // A finished step ignores the finger: no paint sound, no second finish.
    if (InputCapture::IsCaptured() || !_checks.IsEnabled()) return;
    // Coverage is tested only when Stroke returns true; with ten points, eight touches are then
    // enough.
    if (!PaintBrush::Stroke(_brush.Get(), _mainCamera.Get(), _speed)) return;
    if (_checks.IsCovered()) CompleteStep();
    if (SFXManager* sound = SFXManager::Instance()) sound->StopStepAudio();
}

}  // namespace vb
