#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/play/StepData.h"

namespace vb {

template <class T>
class Fields;
class Camera;
class ParticleEmitter;
class SkeletonAnimation;
class Transform;

// The perfume mini-game: the bottle glides after the finger and, at each spot it reaches,
// presses its pump and sprays a scented cloud drawn above the doll; after the last spray the
// step sparkles and moves on. The root component of its step template; owned by the step object.
class Perfume : public StepData {
public:
    static inline const std::string ACTIVE_ANIMATION = "active";
    static inline const std::string CLOUD_LAYER = "UI";

    static void DeclareFields(Fields<Perfume>& fields);

    void BeginStep() override { StepData::BeginStep(); }
    void OnTriggerFocus(FocusPoint& point) override;

    bool IsTouchEnabled() const { return _enableTouch; }
    int Count() const { return _count; }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void OnSpotDone(GameObject& spot);
    Routine DelayPlaySound();

    Ref<Transform> _perfume;
    std::vector<Ref<GameObject>> _smellySpot;
    std::vector<Ref<ParticleEmitter>> _smoke;
    Ref<SkeletonAnimation> _animation;
    Ref<Camera> _mainCamera;
    float _speed = 7.5f;
    bool _enableTouch = true;
    int _count = 0;
};

}  // namespace vb
