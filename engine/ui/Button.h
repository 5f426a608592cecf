#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vb {

// A control that runs its click listeners when the player releases the pointer over it after
// pressing it there, while it is interactable. Owned by its GameObject.
class Button : public Selectable {
public:
    UiEvent<>& OnClick() { return _onClick; }
    // Runs the click listeners as a tap would (does nothing while not interactable).
    void Press();

    void OnPointerClick(const PointerEvent& event) override;

private:
    UiEvent<> _onClick;
};

}  // namespace vb
