/*
 * Drives the razor of a wiping step. Trigger events keep the contact flag, and each stroke glides
 * the razor, then compares its new position with the previous one to decide whether it shaves. A
 * shaving stroke passes the distance moved to the build-up, which also needs contact before it
 * grows the clippings and plays the sound.
 */
#include "game/steps/care/FaceShave.h"

#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "game/play/FocusPoint.h"
#include "game/services/SFXManager.h"
#include "game/steps/care/CareTool.h"

namespace vb {

namespace {
bool IsTool(const Collider2D& other) {
    return other.GetGameObject().CompareTag(FocusPoint::TOOL_TAG);
}
}  // namespace

void FaceShave::DeclareFields(Fields<FaceShave>& f) {
    f.Inherit<StepData>()
        .Field("_razor", &FaceShave::_tool)
        .Field("_mainTexture", &FaceShave::_mainTexture)
        .Field("_dirty", &FaceShave::_dirty)
        .Field("_blade", &FaceShave::_blade)
        .Field("_speed", &FaceShave::_speed);
    CheckPoints::DeclareField(f, &FaceShave::_checks);
}

void FaceShave::OnCreated() {
    WipeStep::OnCreated();
    // Gives the first stroke a real starting point, so its direction and distance aren't measured
    // from the default position.
    if (Transform* razor = _tool.Get()) _lastPos = razor->Position();
}

void FaceShave::OnTriggerEnter(Collider2D& other) {
    if (IsTool(other)) _isContact = true;
}

void FaceShave::OnTriggerExit(Collider2D& other) {
    if (IsTool(other)) _isContact = false;
}

void FaceShave::Stroke() {
    Transform* razor = _tool.Get();
    if (!razor) return;
    CareTool::Glide(razor, _mainCamera.Get(), _speed);
    const Vector3 p = razor->Position();
    // Neither right nor up: a shaving stroke, or the razor held still.
    const bool shaving = p.x <= _lastPos.x && p.y <= _lastPos.y;
    if (GameObject* blade = _blade.Get()) blade->SetActive(shaving);
    if (shaving) {
        // A razor held still also gets here, with a distance of 0, which makes UpdateDirty stop
        // the sound.
        _deltaDis = Vector3::Distance(_lastPos, p);
        UpdateDirty(_deltaDis);
    }
    _lastPos = p;
}

void FaceShave::UpdateDirty(float delta) {
    SFXManager* sound = SFXManager::Instance();
    if (delta > 0 && _isContact) {
        if (Transform* dirty = _dirty.Get()) {
            // Grows by a fixed step per call, whatever the distance: 0.4 becomes 0.405, and from 0
            // it takes about 200 calls to reach the cap of 1.
            const float grown = Mathf::Clamp01(dirty->LocalScale().x + BUILD_UP_PER_FRAME);
            dirty->SetLocalScale({grown, 1, 1});
        }
        if (sound && !sound->IsPlaying()) sound->PlayStepAudio(Configs::SOUND_INDEX::SHAVE);
        return;
    }
    if (sound) sound->StopStepAudio();
}

}  // namespace vb
