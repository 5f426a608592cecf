#pragma once

#include "game/tools/autoplay/StepPlayer.h"

namespace vb {

// Plays the washing steps, which count the time a finger is held anywhere: puts a finger on
// the face and rubs it round in small circles until the step moves on.
class HoldRubPlayer : public StepPlayer {
public:
    void Act(IStep& step, AutoPlayContext& context) override;

private:
    int _turn = 0;
};

}  // namespace vb
