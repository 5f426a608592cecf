#pragma once

namespace vb {

// SIGTERM and SIGINT as a player closing the game: the first asks the frame loop to save and
// quit at the end of the frame under way; a second ends the process at once, however busy the
// main thread is. Installed by main before the platform starts; process-wide.
class QuitSignals {
public:
    static void Install();
    // True once a first signal has come.
    [[nodiscard]] static bool Requested();
    // The signal that came first, or 0.
    [[nodiscard]] static int Signal();
};

}  // namespace vb
