#pragma once

#include <chrono>

namespace vb {

// The wall clock of a windowed run: how long the last frame took (at most a tenth of a
// second, so a stall does not jump the game) and a sleep that keeps to the frame rate. A
// headless run never uses it. Owned by the Runner.
class FramePacer {
public:
    FramePacer();
    // Seconds since the previous call (since construction the first time).
    float Delta();
    // Sleeps away what is left of this frame's share of a second; nothing when fps <= 0.
    void Sleep(int fps) const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _last;
};

}  // namespace vb
