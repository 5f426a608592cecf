#pragma once

namespace vb {

// The strip at the bottom of the screen that something outside the interface covers (a banner
// ad), in screen reference pixels; elements and cameras that must stay in view keep clear of
// it. Set by whoever draws there. Stateless apart from the one value.
class ScreenInsets {
public:
    static float Bottom();
    static void SetBottom(float pixels);
};

}  // namespace vb
