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

// The swelling mini-game: the cotton swab glides after the finger and dabs medicine on each
// swelling it reaches, which then shrinks away; when every swelling is gone the step sparkles
// and moves on. The root component of its step template; owned by the step object.
class SwellingReduction : public StepData {
public:
    static void DeclareFields(Fields<SwellingReduction>& fields);

    void BeginStep() override { StepData::BeginStep(); }
    // Logs "completed_medicine", then advances the play.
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

    Ref<Transform> _qtip;
    std::vector<Ref<GameObject>> _acneSpot;
    Ref<Camera> _mainCamera;
    float _speed = 7.5f;
    bool _enableTouch = true;
    int _pickCount = 0;
};

}  // namespace vb
