#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace vb {

class AnimationPlayer;

// Advances every enabled animation player in the ANIMATION phase of the frame (after the
// tweens, before the late hooks), in the order they were enabled. One per Engine, created on
// first use.
class AnimationSystem {
public:
    // The running engine's system; the first call registers it for the ANIMATION phase.
    static AnimationSystem& Instance();

    // The ANIMATION phase.
    void Step();
    size_t PlayerCount() const { return _players.size(); }

private:
    friend class AnimationPlayer;
    void Add(AnimationPlayer& player);
    void Remove(AnimationPlayer& player);

    std::vector<Ref<AnimationPlayer>> _players;
};

}  // namespace vb
