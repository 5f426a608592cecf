#pragma once

namespace vb {

// Whether an overlay (a popup, an ad) holds the pointer: while it does, the world under it takes
// no pointer input, though the overlay's own widgets do. The overlay sets it as it shows and
// hides; what plays under it only reads it, so it never needs to know which overlay is up.
class InputCapture {
public:
    static bool IsCaptured();
    static void SetCaptured(bool isCaptured);
};

}  // namespace vb
