#include "game/steps/care/FaceCream.h"

#include "engine/content/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/doll/DollController.h"
#include "game/play/FocusPoint.h"
#include "game/play/GamePlay.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SFXManager.h"
#include "game/steps/care/CareTool.h"
#include "game/ui/UIManager.h"

namespace vb {

namespace {
// The dab stays on the face at this size.
constexpr float DAB_SCALE = 0.7f;
constexpr float DAB_TIME = 1.0f;
constexpr float HOP_TIME = 0.2f;
// The nozzle sits this far above the tube's origin.
constexpr float TIP_OFFSET = 1.2f;
}  // namespace

void FaceCream::DeclareFields(Fields<FaceCream>& f) {
    f.Inherit<StepData>()
        .Field("_tube", &FaceCream::_tube)
        .Field("_creamSpot", &FaceCream::_creamSpot)
        .Field("_speed", &FaceCream::_speed);
}

void FaceCream::OnCreated() {
    if (Camera* camera = Camera::Main()) _mainCamera = Ref<Camera>(*camera);
    _enableTouch = true;
    _count = 0;
}

void FaceCream::OnUpdate() {
    // A treatment in progress keeps the tool where it is.
    if (_enableTouch) CareTool::Glide(_tube.Get(), _mainCamera.Get(), _speed);
}

void FaceCream::OnTriggerFocus(FocusPoint& point) {
    const int i = point.CustomData();
    if (i < 0 || i >= static_cast<int>(_creamSpot.size())) return;
    Transform* dab = _creamSpot[static_cast<size_t>(i)].Get();
    if (!dab) return;
    dab->GetGameObject().SetActive(true);
    dab->SetLocalScale(Vector3(0, 0, 0));
    _enableTouch = false;
    CareTool::Splash(point);
    Ref<FaceCream> self(*this);
    // A jelly wobble as the cream lands.
    Tweens::Scale(*dab, DAB_SCALE, DAB_TIME).SetEase(Ease::OUT_ELASTIC).OnComplete([self] {
        if (FaceCream* step = self.Get()) step->OnSpotDone();
    });
    if (Transform* tool = _tube.Get()) {
        const Vector3 at = dab->Position();
        Tweens::Move(*tool, Vector3(at.x, at.y - TIP_OFFSET, 0), HOP_TIME);
    }
    if (SFXManager* sound = SFXManager::Instance())
        sound->PlaySound(Configs::SOUND_INDEX::SQUEEZE_SCREAM, 1);
}

void FaceCream::OnSpotDone() {
    _enableTouch = true;
    ++_count;
    if (_count == static_cast<int>(_creamSpot.size())) StartRoutine(OnComplete());
}

Routine FaceCream::OnComplete() {
    _enableTouch = false;
    CareTool::PutAway(_tube.Get(), GetTransform().Position());
    co_await Wait::Seconds(1);
    CompleteStep();
}

void FaceCream::CompleteStep() {
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogEvent("completed_cream");
    StepData::CompleteStep();
}

}  // namespace vb
