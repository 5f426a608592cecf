#pragma once

#include "engine/core/Ref.h"
#include "game/play/StepData.h"
#include "game/steps/paint/CheckPoints.h"

namespace vb {

class Camera;
class MaskTexture;
class Transform;

// A step wiped clean through the paint-through mask on its object: a tool glides after the
// finger and wipes the object away where it passes (each kind of step says what a stroke does);
// check points over the area count the strokes, and lifting the finger with all but two of them
// touched hides what is left, puts the tool away and finishes the step. Owned by the step object.
class WipeStep : public StepData {
public:
    void BeginStep() override { StepData::BeginStep(); }
    void OnTriggerFocus(FocusPoint& point) override;

    bool IsTouchEnabled() const { return _checks.IsEnabled(); }
    int Count() const { return _checks.Count(); }
    MaskTexture* Mask() const { return _mask.Get(); }

protected:
    void OnCreated() override;
    void OnUpdate() override;

    // A frame with the finger down.
    virtual void Stroke() = 0;

    Ref<Transform> _tool;
    CheckPoints _checks{true};
    Ref<GameObject> _mainTexture;
    Ref<Camera> _mainCamera;
    float _speed = 10;

private:
    void OnComplete();

    Ref<MaskTexture> _mask;
};

}  // namespace vb
