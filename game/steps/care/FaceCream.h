#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/play/StepData.h"

namespace vb {

template <class T>
class Fields;
class Camera;
class Transform;

// The face-cream mini-game: the cream tube glides after the finger and squeezes a dab of cream
// onto each spot it reaches; when every spot has its dab the step sparkles and moves on. The
// root component of its step template; owned by the step object.
class FaceCream : public StepData {
public:
    static void DeclareFields(Fields<FaceCream>& fields);

    void BeginStep() override { StepData::BeginStep(); }
    // Logs "completed_cream", then advances the play.
    void CompleteStep() override;
    void OnTriggerFocus(FocusPoint& point) override;

    bool IsTouchEnabled() const { return _enableTouch; }
    int Count() const { return _count; }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void OnSpotDone();
    Routine OnComplete();

    Ref<Transform> _tube;
    std::vector<Ref<Transform>> _creamSpot;
    Ref<Camera> _mainCamera;
    float _speed = 7.5f;
    bool _enableTouch = true;
    int _count = 0;
};

}  // namespace vb
