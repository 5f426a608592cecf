/*
 * Reads the pointer once per update, moves the object while it is held, then switches the
 * renderers, so they are enabled only after the move.
 */
#include "engine/scene2d/PointerFollower.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Renderable.h"

namespace vb {

void PointerFollower::OnStart() {
    if (_hideWhenReleased) ShowRenderers(Input::IsPointerHeld());
}

void PointerFollower::OnUpdate() {
    bool held = Input::IsPointerHeld();
    if (held) {
        Camera* camera = _camera ? _camera.Get() : Camera::Main();
        if (camera) {
            Vector3 world = camera->ScreenToWorld(Input::PointerPosition());
            // Keeps the object's own depth, so following the pointer changes only x and y.
            world.z = GetTransform().Position().z;
            GetTransform().SetPosition(world);
        }
    }
    if (_hideWhenReleased) ShowRenderers(held);
}

void PointerFollower::ShowRenderers(bool show) {
    for (Renderable* r : GetGameObject().GetComponents<Renderable>()) r->SetEnabled(show);
}

}  // namespace vb
