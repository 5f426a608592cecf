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
class Transform;

// The gel mask step: the brush glides after the finger and lays the gel on the face where it
// passes; lifting the finger with every check point but two touched sparkles and moves on.
// The root component of its step template, beside its paint-on mask; owned by the step object.
class FacialGelPaint : public StepData {
public:
    static void DeclareFields(Fields<FacialGelPaint>& fields);

    void BeginStep() override { StepData::BeginStep(); }
    // Puts the brush away with a sparkle, logs "completed_gel" and advances the play.
    void CompleteStep() override;
    void OnTriggerFocus(FocusPoint& point) override;
    // The gel becomes the mask's art; the brush shows and painting may start.
    void SetTexture();

    bool IsTouchEnabled() const { return _enableTouch; }
    int Count() const { return _count; }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    AssetRef<Sprite> _texture;
    Ref<Transform> _brush;
    std::vector<Ref<FocusPoint>> _checkPoint;
    Ref<ReveseMaskTexture> _mask;
    Ref<Camera> _mainCamera;
    float _speed = 15;
    bool _enableTouch = false;
    int _count = 0;
};

}  // namespace vb
