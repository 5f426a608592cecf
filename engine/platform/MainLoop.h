#pragma once

#include <functional>

namespace vb {

// Who calls the frame: the desktop runs frames back to back in a loop of its own; a browser
// page may not block, so there the page calls one frame per animation frame and this returns
// to nobody. The same frame function serves both.
class MainLoop {
public:
    // True where the host paces the frames (a browser's animation frames): no sleeping.
    static bool PacedByHost();
    // Calls `frame` until it returns false, then `end`. On the desktop it returns after `end`;
    // in a browser it never returns and the caller's stack is reused while the frames run:
    // what they use must live on the heap or in static storage.
    // `fixedStep`: the frames keep to game time, so a browser runs them as fast as it can,
    // still handing the page back between two frames.
    static void Run(std::function<bool()> frame, std::function<void()> end, bool fixedStep);
};

}  // namespace vb
