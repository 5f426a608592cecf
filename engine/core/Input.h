#pragma once

#include "engine/math/Vector2.h"

namespace vb {

// The one pointer (the mouse, or the first touch): pressed and released this frame, held, and
// its position in screen pixels with the origin at the top left. The platform feeds it at the
// start of each frame; scripted input feeds it the same way.
class Input {
public:
    static bool IsPointerPressed();
    static bool IsPointerHeld();
    static bool IsPointerReleased();
    static Vector2 PointerPosition();

    // Called by whatever delivers pointer events (the platform, a script, a test).
    static void PointerDown(Vector2 position);
    static void PointerMove(Vector2 position);
    static void PointerUp(Vector2 position);
    // Start of a frame: pressed and released only last for the frame they happen in.
    static void BeginFrame();
    static void Reset();
};

}  // namespace vb
