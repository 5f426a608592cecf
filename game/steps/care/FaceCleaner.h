#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/play/StepData.h"

namespace vb {

template <class T>
class Fields;
class Camera;
class MaskTexture;
class Transform;

// The brush-cleaning mini-game: a brush glides after the finger and wipes the dirt away where it
// passes (through the paint-through mask on the step's object); check points over the dirty area
// count how much was brushed, and lifting the finger with all but two of them touched finishes
// the step. The root component of its step template; owned by the step object.
class FaceCleaner : public StepData {
public:
    static void DeclareFields(Fields<FaceCleaner>& fields);

    void BeginStep() override { StepData::BeginStep(); }
    // Logs "completed_clean", then advances the play.
    void CompleteStep() override;
    void OnTriggerFocus(FocusPoint& point) override;

    bool IsTouchEnabled() const { return _enableTouch; }
    int Count() const { return _count; }
    MaskTexture* Mask() const { return _mask.Get(); }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    Routine OnComplete();

    Ref<Transform> _brush;
    std::vector<Ref<FocusPoint>> _checkPoint;
    Ref<GameObject> _mainTexture;
    Ref<MaskTexture> _mask;
    Ref<Camera> _mainCamera;
    float _speed = 10;
    bool _enableTouch = true;
    int _count = 0;
};

}  // namespace vb
