/*
 * Runs the spray cycle: while touch is enabled the bottle glides after the finger, and a focus
 * point whose custom data indexes a cloud locks it, shows that cloud and starts the hop, the pump
 * animation, the sound and the fade side by side. The end of the fade unlocks the bottle and
 * counts the spot. When the count equals the number of smelly spots, the bottle is locked again
 * and the finishing sparkle starts.
 */
#include "game/steps/care/Perfume.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/content/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SortingLayers.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"
#include "game/play/FocusPoint.h"
#include "game/services/SFXManager.h"
#include "game/steps/care/CareTool.h"

namespace vb {

namespace {
// The unlock comes when the shrink ends, 1 + 2 = 3 seconds after the spray starts.
constexpr float CLOUD_DELAY = 1.0f;
constexpr float CLOUD_FADE = 2.0f;
constexpr float HOP_TIME = 0.2f;
// The spray is heard once the pump has gone down.
constexpr float SOUND_DELAY = 0.8f;
}  // namespace

void Perfume::DeclareFields(Fields<Perfume>& f) {
    f.Inherit<StepData>()
        .Field("_perfume", &Perfume::_perfume)
        .Field("_smellySpot", &Perfume::_smellySpot)
        .Field("_smoke", &Perfume::_smoke)
        .Field("_animation", &Perfume::_animation)
        .Field("_speed", &Perfume::_speed);
}

void Perfume::OnCreated() {
    if (Camera* camera = Camera::Main()) _mainCamera = Ref<Camera>(*camera);
    _enableTouch = true;
    _count = 0;
    // Time scale 0 holds the pump still until a spray sets it back to 1.
    if (SkeletonAnimation* animation = _animation.Get()) animation->SetTimeScale(0);
    // The clouds hang in front of the doll, whatever their template says.
    const int layer = SortingLayers::IndexOf(CLOUD_LAYER);
    for (const auto& smoke : _smoke)
        if (ParticleEmitter* cloud = smoke.Get()) cloud->SetSortingLayer(layer);
}

void Perfume::OnUpdate() {
    // A spray in progress keeps the tool where it is.
    if (_enableTouch) CareTool::Glide(_perfume.Get(), _mainCamera.Get(), _speed);
}

void Perfume::OnTriggerFocus(FocusPoint& point) {
    const int i = point.CustomData();
    if (i < 0 || i >= static_cast<int>(_smoke.size())) return;
    ParticleEmitter* cloud = _smoke[static_cast<size_t>(i)].Get();
    if (!cloud) return;
    GameObject& spot = cloud->GetGameObject();
    spot.SetActive(true);
    _enableTouch = false;
    // The shrink outlasts this call by seconds, so its callback holds refs and looks both objects
    // up again; if either is gone, the spot is not counted.
    Ref<Perfume> self(*this);
    Ref<GameObject> spotRef(spot);
    Tweens::Scale(spot.GetTransform(), 0.0f, CLOUD_FADE)
        .SetDelay(CLOUD_DELAY)
        .OnComplete([self, spotRef] {
            Perfume* step = self.Get();
            GameObject* done = spotRef.Get();
            if (step && done) step->OnSpotDone(*done);
        });
    if (Transform* tool = _perfume.Get()) {
        // The bottle only rises or sinks onto the cloud.
        const Vector3 at = spot.GetTransform().Position();
        Tweens::Move(*tool, Vector3(tool->Position().x, at.y, 0), HOP_TIME);
    }
    if (SkeletonAnimation* animation = _animation.Get()) {
        animation->SetTimeScale(1);
        animation->SetAnimation(0, ACTIVE_ANIMATION, false);
    }
    Utils::Vibrate();
    StartRoutine(DelayPlaySound());
}

Routine Perfume::DelayPlaySound() {
    co_await Wait::Seconds(SOUND_DELAY);
    if (SFXManager* sound = SFXManager::Instance())
        sound->PlaySound(Configs::SOUND_INDEX::PERFUME, 1);
}

void Perfume::OnSpotDone(GameObject& spot) {
    ++_count;
    _enableTouch = true;
    spot.SetActive(false);
    if (_count != static_cast<int>(_smellySpot.size())) return;
    // Takes back the unlock above, so the bottle no longer follows the finger while the finish
    // runs.
    _enableTouch = false;
    StartRoutine(FinishWithSparkle(_perfume.Get()));
}

}  // namespace vb
