/*
 * Glides the tool while touch is enabled and hands a reached spot to the derived class's Treat,
 * which reports back through a callback. That callback unlocks the tool and counts the spot; when
 * the count equals SpotCount, the tool is locked again and the finish starts.
 */
#include "game/steps/care/SpotTreatment.h"

#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/play/FocusPoint.h"
#include "game/steps/care/CareTool.h"

namespace vb {

namespace {
constexpr float HOP_TIME = 0.2f;
}  // namespace

void SpotTreatment::OnCreated() {
    if (Camera* camera = Camera::Main()) _mainCamera = Ref<Camera>(*camera);
    _enableTouch = true;
    _count = 0;
}

void SpotTreatment::OnUpdate() {
    // A treatment in progress keeps the tool where it is.
    if (_enableTouch) CareTool::Glide(Tool(), _mainCamera.Get(), _speed);
}

void SpotTreatment::OnTriggerFocus(FocusPoint& point) {
    const int i = point.CustomData();
    if (i < 0 || i >= SpotCount()) return;
    Ref<SpotTreatment> self(*this);
    // Treat must return before it calls back: the lock is set afterwards, so an immediate callback
    // would leave the tool locked. An empty result leaves touch enabled and nothing counted.
    const std::optional<Vector3> at = Treat(i, [self] {
        if (SpotTreatment* step = self.Get()) step->OnSpotDone();
    });
    if (!at) return;
    _enableTouch = false;
    CareTool::Splash(point);
    // The tip, not the origin, has to land on the spot: for a spot at y 3 and a tip offset of 1,
    // the origin moves to y 2.
    if (Transform* tool = Tool())
        Tweens::Move(*tool, Vector3(at->x, at->y - TipOffset(), 0), HOP_TIME);
}

void SpotTreatment::OnSpotDone() {
    _enableTouch = true;
    ++_count;
    if (_count != SpotCount()) return;
    _enableTouch = false;
    StartRoutine(FinishWithSparkle(Tool()));
}

}  // namespace vb
