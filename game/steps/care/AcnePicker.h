#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/play/StepData.h"

namespace vb {

template <class T>
class Fields;
class Camera;
class SkeletonAnimation;
class Transform;

// The acne-picking mini-game: the tweezers glide after the finger, and each pimple they reach
// pops (its animation plays, a sound, a vibration) and fades away; when every pimple is gone the
// step sparkles and moves on. The root component of its step template; owned by the step object.
class AcnePicker : public StepData {
public:
    static void DeclareFields(Fields<AcnePicker>& fields);

    void BeginStep() override { StepData::BeginStep(); }
    // Logs "completed_acne", then advances the play.
    void CompleteStep() override;
    void OnTriggerFocus(FocusPoint& point) override;

    bool IsTouchEnabled() const { return _enableTouch; }
    int PickCount() const { return _pickCount; }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void OnSpotDone();
    Routine OnComplete();

    Ref<Transform> _picker;
    std::vector<Ref<GameObject>> _acneSpot;
    std::vector<Ref<SkeletonAnimation>> _animation;
    Ref<Camera> _mainCamera;
    float _speed = 7.5f;
    bool _enableTouch = true;
    int _pickCount = 0;
};

}  // namespace vb
