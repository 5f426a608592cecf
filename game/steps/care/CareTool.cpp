/*
 * Shared tool handling for the care steps: one helper eases a tool towards the held finger, frame
 * by frame, the other plays the particle effects under a focus point.
 */
#include "game/steps/care/CareTool.h"

#include "engine/core/Input.h"
#include "engine/core/InputCapture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene2d/Camera.h"
#include "game/play/FocusPoint.h"

namespace vb {

void CareTool::Glide(Transform* tool, Camera* camera, float speed) {
    // A popup on top takes the finger.
    if (InputCapture::IsCaptured() || !Input::IsPointerHeld() || !tool || !camera) return;
    Vector3 target = camera->ScreenToWorld(Input::PointerPosition());
    target.z = 0;
    // The share of the remaining way covered this frame: speed 5 and a 0.02 s frame give 0.1. The
    // clamp keeps a long frame from overshooting the finger.
    const float t = Mathf::Clamp01(speed * Time::DeltaTime());
    const Vector3 from = tool->Position();
    tool->SetPosition(from + (target - from) * t);
}

void CareTool::Splash(FocusPoint& point) {
    for (ParticleEmitter* effect : point.GetGameObject().GetComponentsInChildren<ParticleEmitter>())
        effect->Play();
}

}  // namespace vb
