#pragma once

#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "game/play/StepData.h"

namespace vb {

template <class T>
class Fields;
class Camera;
class ReveseMaskTexture;
class SpriteRenderer;
class Transform;

// The nose paint step: inside a pulsing outline the brush lays a coat of paint on the nose
// where it passes; lifting the finger with every check point but two touched lets the coat
// dry (a dry layer fades in over a second, input ignored), then sparkles and moves on. The
// root component of its step template, beside its paint-on mask; owned by the step object.
class NosePaint : public StepData {
public:
    static constexpr float FADE_TIME = 1.0f;

    static void DeclareFields(Fields<NosePaint>& fields);

    void BeginStep() override { StepData::BeginStep(); }
    // Logs "completed_nose" and lets the coat dry; the play advances once it has.
    void CompleteStep() override;
    void OnTriggerFocus(FocusPoint& point) override;
    // The paint becomes the mask's art; the brush shows and painting may start.
    void SetTexture();

    bool IsTouchEnabled() const { return _enableTouch; }
    int Count() const { return _count; }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void OnDry();

    AssetRef<Sprite> _texture;
    Ref<Transform> _brush;
    std::vector<Ref<FocusPoint>> _checkPoint;
    Ref<SpriteRenderer> _dryLayer;
    Ref<SpriteRenderer> _outLine;
    Ref<ReveseMaskTexture> _mask;
    Ref<Camera> _mainCamera;
    float _speed = 15;
    bool _enableTouch = false;
    int _count = 0;
};

}  // namespace vb
