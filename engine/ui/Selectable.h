#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace vb {

enum class SelectionState { NORMAL, PRESSED, SELECTED, DISABLED };

// The tints of a selectable's target graphic in each state.
struct ColorBlock {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the interface controls the player presses (buttons, drop-downs): an interactable
// flag that canvas groups above can overrule, and a colour state (normal, pressed, selected,
// disabled) that tints its target graphic. The last control pressed is the selected one.
// Owned by its GameObject.
class Selectable : public Component, public PointerHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on);
    // The own flag, an active and enabled component, and no canvas group above that forbids
    // interaction.
    bool IsInteractable() const;

    // The graphic the states tint; by default the first Graphic on the same object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }

    SelectionState State() const;
    bool IsPressed() const { return _pressed; }
    static Selectable* CurrentSelected();

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    Selectable() = default;
    void OnUpdate() override { ApplyState(); }
    void OnDisabled() override;
    // Tints the target graphic for the current state.
    void ApplyState();

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _targetChosen = false;
    Ref<Graphic> _target;
    ColorBlock _colors;
};

}  // namespace vb
