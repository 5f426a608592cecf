#pragma once

#include <string>

namespace vb {

struct PlatformEvent;

// Something that plays or watches the game through its input, frame by frame (a built-in
// player, a script, a recording and its replay). The runner steps each once a frame in the input
// step, in the order they were given, and ends the run when one finishes or fails. Owned by the
// runner.
class InputDriver {
public:
    // IDLE: done, but the run goes on while another driver plays; KILLED: the game ends on
    // the spot, as a crash would.
    enum class State { RUNNING, IDLE, FINISHED, FAILED, KILLED };

    virtual ~InputDriver() = default;
    // Feeds this frame's input; called before the game reads it.
    virtual void Step() = 0;
    virtual State GetState() const = 0;
    // Why it failed.
    virtual const std::string& Error() const = 0;
    // Called once the run is over and the game has saved (not after a kill), or when it failed.
    virtual void Finish() {}
    // True when the window's and the device's pointer, wheel and back key are not the game's.
    virtual bool BlocksPlatformInput() const { return false; }
    // Each platform event the game is given.
    virtual void Delivered(const PlatformEvent& /*event*/) {}
    // Each change of the app's focus the game is told of.
    virtual void FocusSent(bool /*focused*/) {}
    // Whether the run's end reports its frame statistics and the state checksum line.
    virtual bool ReportsRun() const { return true; }
};

}  // namespace vb
