#pragma once

#include "game/tools/autoplay/StepPlayer.h"

namespace vb {

// Plays the background step: taps a random background the finger can reach (one without an ad
// lock), sometimes a second one, then presses the step's Next.
class SelectBgPlayer : public StepPlayer {
public:
    void Act(IStep& step, AutoPlayContext& context) override;

private:
    int _wanted = -1;  // backgrounds to try, decided on the first look
    int _chosen = 0;
    int _tries = 0;
    bool _left = false;
};

}  // namespace vb
