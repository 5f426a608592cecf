#include "game/steps/paint/FacialGelPaint.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "game/play/FocusPoint.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SFXManager.h"
#include "game/steps/care/CareTool.h"
#include "game/steps/paint/PaintBrush.h"
#include "game/steps/paint/ReveseMaskTexture.h"
#include "game/ui/UIManager.h"

namespace vb {

void FacialGelPaint::DeclareFields(Fields<FacialGelPaint>& f) {
    f.Inherit<StepData>()
        .Field("_texture", &FacialGelPaint::_texture)
        .Field("_brush", &FacialGelPaint::_brush)
        .Field("_checkPoint", &FacialGelPaint::_checkPoint)
        .Field("_speed", &FacialGelPaint::_speed);
}

void FacialGelPaint::OnCreated() {
    if (auto* mask = GetComponent<ReveseMaskTexture>()) _mask = Ref<ReveseMaskTexture>(*mask);
    if (Camera* camera = Camera::Main()) _mainCamera = Ref<Camera>(*camera);
    SetTexture();
}

void FacialGelPaint::SetTexture() {
    if (ReveseMaskTexture* mask = _mask.Get()) mask->SetTexture(_texture.Asset());
    if (Transform* brush = _brush.Get()) brush->GetGameObject().SetActive(true);
    _enableTouch = true;
}

void FacialGelPaint::OnTriggerFocus(FocusPoint& point) {
    Log::Line("Trigger focus");
    PaintBrush::Touch(point, _enableTouch, _count);
}

void FacialGelPaint::OnUpdate() {
    if (UIManager::IsShowPopup || !_enableTouch) return;
    if (!PaintBrush::Stroke(_brush.Get(), _mainCamera.Get(), _speed)) return;
    if (PaintBrush::IsCovered(_count, _checkPoint)) CompleteStep();
    if (SFXManager* sound = SFXManager::Instance()) sound->StopStepAudio();
}

void FacialGelPaint::CompleteStep() {
    if (SFXManager* sound = SFXManager::Instance()) sound->StopStepAudio();
    _isComplete = true;
    _enableTouch = false;
    CareTool::PutAway(_brush.Get(), GetTransform().Position());
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogEvent("completed_gel");
    StepData::CompleteStep();
}

}  // namespace vb
