#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace vb {

template <class T>
class Fields;
class Canvas;
class RectTransform;

// A short caption a step without a pointing hand carries: on the first visit of that step it
// pops up with a finger showing the gesture, and it is gone at the first touch made while it
// shows (a finger held down from the step before does not count). Shown once per
// installation, flagged under "Hint" and its parent's name as soon as it is created. Owned by
// its object inside the step.
class StepHint : public Component {
public:
    static constexpr float POP_SECONDS = 0.4f;
    static constexpr float GESTURE_SECONDS = 0.7f;

    static void DeclareFields(Fields<StepHint>& fields);

    // The preferences key: "Hint" followed by the parent's name (its own when it has none).
    std::string Key() const;
    bool IsShown() const { return _isShown; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Dismiss();

    Ref<RectTransform> _panel;
    Ref<RectTransform> _finger;
    // How far the finger travels to show the gesture, in reference pixels.
    Vector2 _gesture{0, -60};
    bool _isShown = false;
    bool _isHeldBefore = false;
};

}  // namespace vb
