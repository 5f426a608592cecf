#include "game/steps/care/FaceCleaner.h"

#include "engine/content/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "game/play/FocusPoint.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SFXManager.h"
#include "game/steps/care/CareTool.h"
#include "game/steps/paint/MaskTexture.h"
#include "game/ui/UIManager.h"

namespace vb {

void FaceCleaner::DeclareFields(Fields<FaceCleaner>& f) {
    f.Inherit<StepData>()
        .Field("_brush", &FaceCleaner::_brush)
        .Field("_checkPoint", &FaceCleaner::_checkPoint)
        .Field("_mainTexture", &FaceCleaner::_mainTexture)
        .Field("_speed", &FaceCleaner::_speed);
}

void FaceCleaner::OnCreated() {
    if (auto* mask = GetComponent<MaskTexture>()) _mask = Ref<MaskTexture>(*mask);
    if (Camera* camera = Camera::Main()) _mainCamera = Ref<Camera>(*camera);
    _enableTouch = true;
    _count = 0;
}

void FaceCleaner::OnTriggerFocus(FocusPoint& point) {
    // Points the brush crosses once the step is finishing do not count.
    if (!_enableTouch) return;
    ++_count;
    point.GetGameObject().SetActive(false);
}

void FaceCleaner::OnUpdate() {
    if (UIManager::IsShowPopup || !_enableTouch) return;
    SFXManager* sound = SFXManager::Instance();
    if (Input::IsPointerHeld()) {
        CareTool::Glide(_brush.Get(), _mainCamera.Get(), _speed);
        if (sound && !sound->IsPlaying()) sound->PlayStepAudio(Configs::SOUND_INDEX::CLEAN_FACE);
        return;
    }
    if (!Input::IsPointerReleased()) return;
    // All but two points will do, and only when the finger is lifted.
    if (_count >= static_cast<int>(_checkPoint.size()) - 2) {
        if (GameObject* dirt = _mainTexture.Get()) dirt->SetActive(false);
        StartRoutine(OnComplete());
    }
    if (sound) sound->StopStepAudio();
}

Routine FaceCleaner::OnComplete() {
    if (SFXManager* sound = SFXManager::Instance()) sound->StopStepAudio();
    _enableTouch = false;
    CareTool::PutAway(_brush.Get(), GetTransform().Position());
    co_await Wait::Seconds(1);
    CompleteStep();
}

void FaceCleaner::CompleteStep() {
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogEvent("completed_clean");
    StepData::CompleteStep();
}

}  // namespace vb
