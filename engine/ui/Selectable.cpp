/*
 * Turns press events, the control's own flag and the canvas groups above it into one state, and
 * paints that state on a graphic as a tint. State() is worked out afresh on each call from
 * _interactable, _pressed and one selection shared by all controls; only ApplyState() writes the
 * matching colour. Methods that change an input therefore call ApplyState() afterwards.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace vb {

namespace {
Ref<Selectable>& Selected() {
    static Ref<Selectable> selected;
    return selected;
}
}  // namespace

Selectable* Selectable::CurrentSelected() {
    return Selected().Get();
}

void Selectable::SetInteractable(bool on) {
    _interactable = on;
    // Drops a press in progress, so the control does not come back as PRESSED when it is switched
    // on again.
    if (!on) _pressed = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        // A disabled group counts as absent: it neither blocks nor stops the climb.
        if (!group || !group->Enabled()) continue;
        if (!group->Interactable()) return false;
        if (group->IgnoreParentGroups()) break;
    }
    return true;
}

Graphic* Selectable::TargetGraphic() const {
    if (_targetChosen) return _target.Get();
    return GetGameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Must run before _target changes, because TargetGraphic() still finds the old graphic here;
    // otherwise that graphic would keep its last state tint.
    if (Graphic* old = TargetGraphic(); old && old != graphic) old->SetStateTint(Color::White());
    _target.Reset(graphic);
    _targetChosen = true;
    ApplyState();
}

SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::DISABLED;
    if (_pressed) return SelectionState::PRESSED;
    if (CurrentSelected() == this) return SelectionState::SELECTED;
    return SelectionState::NORMAL;
}

void Selectable::ApplyState() {
    Graphic* target = TargetGraphic();
    if (!target) return;
    switch (State()) {
        case SelectionState::NORMAL:
            target->SetStateTint(_colors.normal);
            break;
        case SelectionState::PRESSED:
            target->SetStateTint(_colors.pressed);
            break;
        case SelectionState::SELECTED:
            target->SetStateTint(_colors.selected);
            break;
        case SelectionState::DISABLED:
            target->SetStateTint(_colors.disabled);
            break;
    }
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    _pressed = true;
    // The control selected before is not told; its own OnUpdate() retints it.
    Selected().Reset(this);
    ApplyState();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    _pressed = false;
    ApplyState();
}

void Selectable::OnDisabled() {
    _pressed = false;
    if (Graphic* target = TargetGraphic()) target->SetStateTint(_colors.normal);
}

}  // namespace vb
