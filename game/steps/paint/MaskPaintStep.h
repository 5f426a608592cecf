#pragma once

#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "game/play/StepData.h"
#include "game/steps/paint/CheckPoints.h"

namespace vb {

class Camera;
class ReveseMaskTexture;
class Transform;

// A step painted through its paint-on mask: the brush glides after the finger and lays the
// step's art where it passes; lifting the finger with every check point but two touched
// finishes it (each kind of step says how). Owned by the step object.
class MaskPaintStep : public StepData {
public:
    void BeginStep() override { StepData::BeginStep(); }
    void OnTriggerFocus(FocusPoint& point) override;
    // The step's art becomes the mask's; the brush shows and painting may start.
    void SetTexture();

    bool IsTouchEnabled() const { return _checks.IsEnabled(); }
    int Count() const { return _checks.Count(); }

protected:
    void OnCreated() override;
    void OnUpdate() override;

    AssetRef<Sprite> _texture;
    Ref<Transform> _brush;
    CheckPoints _checks{false};
    float _speed = 15;

private:
    Ref<ReveseMaskTexture> _mask;
    Ref<Camera> _mainCamera;
};

}  // namespace vb
