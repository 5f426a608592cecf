#pragma once

#include <map>
#include <utility>

#include "game/tools/autoplay/StepPlayer.h"

namespace vb {

// Plays the steps where a tool is taken to spots on the face (pimples, cream, swellings,
// perfume, the cleaning brush): holds the finger down and steers it so that the working end of
// the tool (the collider tagged as a tool) lands on each spot still waiting, nearest first,
// then lifts the finger.
class TreatPlayer : public StepPlayer {
public:
    void Act(IStep& step, AutoPlayContext& context) override;

private:
    // Goes at each spot, by its position in hundredths of a world unit.
    std::map<std::pair<int, int>, int> _tries;
};

}  // namespace vb
