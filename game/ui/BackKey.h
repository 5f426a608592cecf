#pragma once

namespace vb {

// What the back key does (Escape on a desktop, a phone's back button): closes the popup on top;
// else, in play, does what the back arrow does, or asks to leave for the lobby where there is
// no step to go back to; in the lobby, asks to quit. Nothing while a loading overlay is up.
// Called by UIManager on the frames the key is pressed.
class BackKey {
public:
    static void Press();
};

}  // namespace vb
