#pragma once

#include "game/tools/autoplay/StepPlayer.h"

namespace vb {

// Plays a catalog selection step: now and then scrolls the grid, taps a random item the finger
// can reach (one without an ad badge), sometimes a colour swatch, sometimes goes back a step
// (once per step), then presses Next. A revisited step may be passed straight on.
class SelectItemPlayer : public StepPlayer {
public:
    void Act(IStep& step, AutoPlayContext& context) override;

private:
    enum class Stage { SCROLL, CHOOSE, COLOUR, LEAVE, LEFT };

    void Choose(AutoPlayContext& context);
    void Colour(AutoPlayContext& context);
    void Leave(IStep& step, AutoPlayContext& context);

    Stage _stage = Stage::SCROLL;
    int _tries = 0;
};

}  // namespace vb
