/*
 * Turns a tool's entry into the trigger into a single call on the controller's step, with the
 * point and its visual switched off until ToggleState arms them again.
 */
#include "game/play/FocusPoint.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider2D.h"
#include "game/play/IStep.h"

namespace vb {

void FocusPoint::DeclareFields(Fields<FocusPoint>& f) {
    f.Field("_controller", &FocusPoint::_controller)
        .Field("_visual", &FocusPoint::_visual)
        .Field("_customData", &FocusPoint::_customData)
        .Field("_isActive", &FocusPoint::_isActive);
}

void FocusPoint::ToggleState(bool isEnable) {
    _isActive = isEnable;
    // The visual is optional: without one the point still arms and disarms.
    if (GameObject* visual = _visual.Get()) visual->SetActive(isEnable);
}

void FocusPoint::OnTriggerEnter(Collider2D& other) {
    if (!_isActive || !other.GetGameObject().CompareTag(TOOL_TAG)) return;
    // Disarmed first, so a step that re-arms the point from its callback keeps it armed.
    ToggleState(false);
    // With no controller the touch is still used up, since the point is already disarmed.
    GameObject* controller = _controller.Get();
    if (!controller) return;
    for (const auto& component : controller->Components())
        if (auto* step = dynamic_cast<IStep*>(component.get())) {
            // Only the first step found among the components is told.
            step->OnTriggerFocus(*this);
            return;
        }
}

}  // namespace vb
