#pragma once

#include <map>
#include <utility>

#include "game/tools/autoplay/StepPlayer.h"

namespace vb {

// Plays the shaving step, where only strokes down and to the left shave: for each patch of
// stubble still unshaved it puts the razor above and to the right of it, draws it down-left
// across the patch and lifts the finger.
class ShavePlayer : public StepPlayer {
public:
    void Act(IStep& step, AutoPlayContext& context) override;

private:
    std::map<std::pair<int, int>, int> _tries;
};

}  // namespace vb
