#pragma once

#include "game/tools/autoplay/StepPlayer.h"

namespace vb {

// Plays the nose strip: puts a finger on the strip's pull tab and draws it sideways across the
// strip and a little past its far edge, then lets go; tries again if the strip falls back.
class NoseFlipPlayer : public StepPlayer {
public:
    void Act(IStep& step, AutoPlayContext& context) override;
};

}  // namespace vb
