#pragma once

#include "engine/core/Component.h"

namespace vb {

// Lifts its element by the bottom screen inset (a banner ad), so a bottom bar or button is
// never covered; back to its own place when the inset goes. Works on top of whatever else
// places the element (a slide-in tween writes the unlifted place, the lift is added after).
// Owned by its GameObject.
class InsetAvoider final : public Component {
protected:
    void OnLateUpdate() override;

private:
    bool _placed = false;
    float _written = 0;  // the y this component wrote last
    float _lift = 0;     // the lift inside it
};

}  // namespace vb
