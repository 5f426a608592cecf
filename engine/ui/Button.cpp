/*
 * Runs click listeners for pointer and code alike, behind one interactable check.
 */
#include "engine/ui/Button.h"

namespace vb {

void Button::Press() {
    if (IsInteractable()) _onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    Press();
}

}  // namespace vb
