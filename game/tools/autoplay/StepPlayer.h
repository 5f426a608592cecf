#pragma once

#include <string>

namespace vb {

class IStep;
struct AutoPlayContext;

// Plays one kind of step as a person would, through the hand alone. The built-in player makes
// one for each step that comes on screen and calls Act whenever the hand is idle, until the
// step is replaced; one class per step kind, chosen by the step component's class.
class StepPlayer {
public:
    virtual ~StepPlayer() = default;

    // Looks at the screen and queues the next gestures (or nothing, to wait a frame).
    virtual void Act(IStep& step, AutoPlayContext& context) = 0;
    // What the player is waiting for now, for the message when the step does not complete.
    const std::string& Waiting() const { return _waiting; }

protected:
    std::string _waiting = "the step to start";
};

}  // namespace vb
