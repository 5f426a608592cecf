#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/play/StepData.h"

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
    // Logs the kind's completion event, then advances the play.
    void CompleteStep() override;
    void OnTriggerFocus(FocusPoint& point) override;

    bool IsTouchEnabled() const { return _enableTouch; }
    int Count() const { return _count; }
    MaskTexture* Mask() const { return _mask.Get(); }

protected:
    void OnCreated() override;
    void OnUpdate() override;

    // A frame with the finger down.
    virtual void Stroke() = 0;
    virtual const char* CompletedEvent() const = 0;

    Ref<Transform> _tool;
    std::vector<Ref<FocusPoint>> _checkPoint;
    Ref<GameObject> _mainTexture;
    Ref<Camera> _mainCamera;
    float _speed = 10;

private:
    Routine OnComplete();

    Ref<MaskTexture> _mask;
    bool _enableTouch = true;
    int _count = 0;
};

}  // namespace vb
