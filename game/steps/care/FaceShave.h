#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/play/StepData.h"

namespace vb {

template <class T>
class Fields;
class Camera;
class MaskTexture;
class Transform;

// The shaving mini-game: a razor glides after the finger and wipes the stubble away where its
// stamp passes (through the paint-through mask on the step's object). Only strokes that go down
// and to the left while the razor is on the face (the step's own trigger area) shave: the blade
// shows, the clippings on the razor grow and the shaving sound plays. Check points over the hair
// measure the coverage; lifting the finger with all but two touched finishes the step. The root
// component of its step template; owned by the step object.
class FaceShave : public StepData {
public:
    static constexpr float BUILD_UP_PER_FRAME = 0.005f;

    static void DeclareFields(Fields<FaceShave>& fields);

    void BeginStep() override { StepData::BeginStep(); }
    // Logs "completed_shave", then advances the play.
    void CompleteStep() override;
    void OnTriggerFocus(FocusPoint& point) override;
    // Grows the build-up and keeps the shaving sound going while the razor moves on the face;
    // silences it otherwise.
    void UpdateDirty(float delta);

    bool IsTouchEnabled() const { return _enableTouch; }
    int Count() const { return _count; }
    bool IsContact() const { return _isContact; }
    Vector3 LastPos() const { return _lastPos; }
    float DeltaDis() const { return _deltaDis; }
    MaskTexture* Mask() const { return _mask.Get(); }

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

private:
    // A frame with the finger down: the razor follows, and a stroke down and left shaves.
    void Stroke();
    Routine OnComplete();

    Ref<Transform> _razor;
    std::vector<Ref<FocusPoint>> _checkPoint;
    Ref<GameObject> _mainTexture;
    Ref<Transform> _dirty;
    Ref<GameObject> _blade;
    Ref<MaskTexture> _mask;
    Ref<Camera> _mainCamera;
    float _speed = 10;
    bool _enableTouch = true;
    int _count = 0;
    bool _isContact = false;
    Vector3 _lastPos;
    float _deltaDis = 0;
};

}  // namespace vb
