#pragma once

#include <string>

#include "game/tools/autoplay/StepPlayer.h"

namespace vb {

// Plays a screen that waits for one button (the completion screen's Continue): waits until the
// button can be pressed, presses it, and presses again if the screen is still there later.
class ContinuePlayer : public StepPlayer {
public:
    explicit ContinuePlayer(std::string button) : _button(std::move(button)) {}

    void Act(IStep& step, AutoPlayContext& context) override;

private:
    std::string _button;
};

}  // namespace vb
