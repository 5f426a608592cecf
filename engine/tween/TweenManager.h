#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace vb {

class Object;

// Advances every running tween once a frame, on the game clock or the unscaled clock, and
// drops finished ones and those whose target is gone. One per engine run: made on first use,
// kept by the Engine as its tween step until the Engine goes.
class TweenManager {
public:
    // The running engine's tweens (made now when it has none).
    static TweenManager& Running();
    // The same, or null when no tween was made in this run.
    static TweenManager* RunningIfAny();

    void Add(std::shared_ptr<Tween> tween);
    void Advance(float delta, float unscaledDelta);
    // Kills the tweens of a target; with complete, they first jump to their end values.
    int Kill(const Object& target, bool complete);
    bool IsTweening(const Object& target) const;
    size_t Count() const;
    void Clear() { _tweens.clear(); }

private:
    std::vector<std::shared_ptr<Tween>> _tweens;
};

}  // namespace vb
