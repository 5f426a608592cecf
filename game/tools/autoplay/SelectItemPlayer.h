#pragma once

#include "game/tools/autoplay/StepPlayer.h"

namespace vb {

// Plays a catalog selection step: now and then scrolls the grid, taps a random item the finger
// can reach (one without an ad badge), sometimes a colour swatch, sometimes goes back a step
// (once per step), then presses Next. A revisited step may be passed straight on.
class SelectItemPlayer : public StepPlayer {
public:
    void Act(IStep& step, AutoPlayContext& context) override;

    // Taps a random item without an ad badge that a finger can reach; false when there is none.
    static bool TapRandomItem(AutoPlayContext& context);
    // Now and then taps one of the colour swatches, when they show.
    static void MaybeTapSwatch(AutoPlayContext& context);

private:
    enum class Stage { SCROLL, CHOOSE, COLOUR, LEAVE, LEFT };

    void Choose(AutoPlayContext& context);
    void Colour(AutoPlayContext& context);
    void Leave(IStep& step, AutoPlayContext& context);

    Stage _stage = Stage::SCROLL;
    int _tries = 0;
};

}  // namespace vb
