#include "game/steps/care/AcnePicker.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/content/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"
#include "game/doll/DollController.h"
#include "game/play/FocusPoint.h"
#include "game/play/GamePlay.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SFXManager.h"
#include "game/steps/care/CareTool.h"
#include "game/ui/UIManager.h"

namespace vb {

namespace {
constexpr float POP_DELAY = 2.0f;
constexpr float POP_FADE = 1.0f;
constexpr float HOP_TIME = 0.2f;
// The tweezers' tip sits this far above the tool's origin.
constexpr float TIP_OFFSET = 1.2f;
}  // namespace

void AcnePicker::DeclareFields(Fields<AcnePicker>& f) {
    f.Inherit<StepData>()
        .Field("_picker", &AcnePicker::_picker)
        .Field("_acneSpot", &AcnePicker::_acneSpot)
        .Field("_animation", &AcnePicker::_animation)
        .Field("_speed", &AcnePicker::_speed);
}

void AcnePicker::OnCreated() {
    if (Camera* camera = Camera::Main()) _mainCamera = Ref<Camera>(*camera);
    _enableTouch = true;
    _pickCount = 0;
}

void AcnePicker::OnUpdate() {
    // A treatment in progress keeps the tool where it is.
    if (_enableTouch) CareTool::Glide(_picker.Get(), _mainCamera.Get(), _speed);
}

void AcnePicker::OnTriggerFocus(FocusPoint& point) {
    const int i = point.CustomData();
    if (i < 0 || i >= static_cast<int>(_acneSpot.size()) ||
        i >= static_cast<int>(_animation.size()))
        return;
    GameObject* spot = _acneSpot[static_cast<size_t>(i)].Get();
    if (!spot) return;
    spot->SetActive(true);
    _enableTouch = false;
    CareTool::Splash(point);
    if (SkeletonAnimation* animation = _animation[static_cast<size_t>(i)].Get())
        animation->SetTimeScale(1);
    if (SFXManager* sound = SFXManager::Instance()) sound->PlaySound(Configs::SOUND_INDEX::ACNE, 1);
    Ref<AcnePicker> self(*this);
    Tweens::Scale(spot->GetTransform(), 0.0f, POP_FADE).SetDelay(POP_DELAY).OnComplete([self] {
        if (AcnePicker* step = self.Get()) step->OnSpotDone();
    });
    if (Transform* tool = _picker.Get()) {
        const Vector3 at = spot->GetTransform().Position();
        Tweens::Move(*tool, Vector3(at.x, at.y - TIP_OFFSET, 0), HOP_TIME);
    }
    Utils::Vibrate();
}

void AcnePicker::OnSpotDone() {
    _enableTouch = true;
    ++_pickCount;
    if (_pickCount == static_cast<int>(_acneSpot.size())) StartRoutine(OnComplete());
}

Routine AcnePicker::OnComplete() {
    _enableTouch = false;
    CareTool::PutAway(_picker.Get(), GetTransform().Position());
    co_await Wait::Seconds(1);
    CompleteStep();
}

void AcnePicker::CompleteStep() {
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogEvent("completed_acne");
    StepData::CompleteStep();
}

}  // namespace vb
