#include "game/steps/care/SwellingReduction.h"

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
#include "game/steps/care/CareTool.h"
#include "game/ui/UIManager.h"

namespace vb {

namespace {
constexpr float SHRINK_TIME = 1.5f;
constexpr float HOP_TIME = 0.2f;
// The swab's cotton tip sits this far above the tool's origin.
constexpr float TIP_OFFSET = 0.75f;
}  // namespace

void SwellingReduction::DeclareFields(Fields<SwellingReduction>& f) {
    f.Inherit<StepData>()
        .Field("_qtip", &SwellingReduction::_qtip)
        .Field("_acneSpot", &SwellingReduction::_acneSpot)
        .Field("_speed", &SwellingReduction::_speed);
}

void SwellingReduction::OnCreated() {
    if (Camera* camera = Camera::Main()) _mainCamera = Ref<Camera>(*camera);
    _enableTouch = true;
    _pickCount = 0;
}

void SwellingReduction::OnUpdate() {
    // A treatment in progress keeps the tool where it is.
    if (_enableTouch) CareTool::Glide(_qtip.Get(), _mainCamera.Get(), _speed);
}

void SwellingReduction::OnTriggerFocus(FocusPoint& point) {
    const int i = point.CustomData();
    if (i < 0 || i >= static_cast<int>(_acneSpot.size())) return;
    GameObject* spot = _acneSpot[static_cast<size_t>(i)].Get();
    if (!spot) return;
    spot->SetActive(true);
    _enableTouch = false;
    CareTool::Splash(point);
    Ref<SwellingReduction> self(*this);
    Tweens::Scale(spot->GetTransform(), 0.0f, SHRINK_TIME).OnComplete([self] {
        if (SwellingReduction* step = self.Get()) step->OnSpotDone();
    });
    if (Transform* tool = _qtip.Get()) {
        const Vector3 at = spot->GetTransform().Position();
        Tweens::Move(*tool, Vector3(at.x, at.y - TIP_OFFSET, 0), HOP_TIME);
    }
}

void SwellingReduction::OnSpotDone() {
    _enableTouch = true;
    ++_pickCount;
    if (_pickCount == static_cast<int>(_acneSpot.size())) StartRoutine(OnComplete());
}

Routine SwellingReduction::OnComplete() {
    _enableTouch = false;
    CareTool::PutAway(_qtip.Get(), GetTransform().Position());
    co_await Wait::Seconds(1);
    CompleteStep();
}

void SwellingReduction::CompleteStep() {
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogEvent("completed_medicine");
    StepData::CompleteStep();
}

}  // namespace vb
