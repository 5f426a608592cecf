#pragma once

#include <string>

namespace vb {

// Something that plays the game through its input, frame by frame, as a person would (a
// built-in player, for instance). The runner steps it once a frame in the input step and ends
// the run when it finishes or fails. Owned by the runner.
class InputDriver {
public:
    enum class State { RUNNING, FINISHED, FAILED };

    virtual ~InputDriver() = default;
    // Feeds this frame's input; called before the game reads it.
    virtual void Step() = 0;
    virtual State GetState() const = 0;
    // Why it failed.
    virtual const std::string& Error() const = 0;
    // Called once the run is over and the game has saved (not after a kill).
    virtual void Finish() {}
};

}  // namespace vb
