#pragma once

#include "game/tools/autoplay/StepPlayer.h"

namespace vb {

// Plays the tap-to-treat steps (pimples, cream, swellings, perfume): holds the finger down and
// steers it so that the working end of the tool (the collider tagged as a tool) lands on each
// spot still waiting for treatment, nearest first, until none is left.
class TreatPlayer : public StepPlayer {
public:
    void Act(IStep& step, AutoPlayContext& context) override;
};

}  // namespace vb
