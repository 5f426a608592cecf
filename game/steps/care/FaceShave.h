#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/steps/care/WipeStep.h"

namespace vb {

template <class T>
class Fields;

// The shaving mini-game: a razor glides after the finger and wipes the stubble away where its
// stamp passes. Only strokes that go down and to the left while the razor is on the face (the
// step's own trigger area) shave: the blade shows, the clippings on the razor grow and the shaving
// sound plays. The root component of its step template; owned by the step object.
class FaceShave : public WipeStep {
public:
    static constexpr float BUILD_UP_PER_FRAME = 0.005f;

    static void DeclareFields(Fields<FaceShave>& fields);

    // Grows the build-up and keeps the shaving sound going while the razor moves on the face;
    // silences it otherwise.
    void UpdateDirty(float delta);

    bool IsContact() const { return _isContact; }
    Vector3 LastPos() const { return _lastPos; }
    float DeltaDis() const { return _deltaDis; }

protected:
    void OnCreated() override;
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;
    // The razor follows, and a stroke down and left shaves.
    void Stroke() override;

private:
    Ref<Transform> _dirty;
    Ref<GameObject> _blade;
    bool _isContact = false;
    Vector3 _lastPos;
    float _deltaDis = 0;
};

}  // namespace vb
