#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace vb {

// Base of the components the ANIMATION phase of the frame advances (AnimationSystem): while
// enabled on an active object it is advanced once a frame by the game's scaled frame time.
// Owned by its GameObject.
class AnimationPlayer : public Component {
protected:
    friend class AnimationSystem;

    AnimationPlayer() = default;
    // Moves on by `deltaTime` seconds of game time and poses the animated objects.
    virtual void Advance(float deltaTime) = 0;

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace vb
