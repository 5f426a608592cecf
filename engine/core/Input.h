#pragma once

#include <functional>

#include "engine/math/Vector2.h"

namespace vb {

// The one pointer (the mouse, or the first touch): pressed and released this frame, held, and
// its position in screen pixels with the origin at the top left; the wheel's (or touchpad's)
// scroll and the back key (Escape, a phone's back button) of this frame. The platform feeds it
// at the start of each frame; scripted input feeds it the same way.
class Input {
public:
    enum class PointerEvent { DOWN, MOVE, UP };
    // Told of every pointer event fed in, whatever its source (a recording listens so).
    using Observer = std::function<void(PointerEvent event, Vector2 position)>;

    // A press let go of (IgnoreHeldPointer) reads as not pressed, not held and never released.
    static bool IsPointerPressed();
    static bool IsPointerHeld();
    static bool IsPointerReleased();
    static Vector2 PointerPosition();
    // The pointer went up this frame, also when its press was let go of: the interface ends
    // every press it began.
    static bool IsPointerLifted();
    // The pointer held now belongs to what came before (a finger still down when a new step
    // starts): it is ignored until it is lifted and pressed again. Nothing when none is held.
    static void IgnoreHeldPointer();

    // Called by whatever delivers pointer events (the platform, a script, a test).
    static void PointerDown(Vector2 position);
    static void PointerMove(Vector2 position);
    static void PointerUp(Vector2 position);
    // Wheel steps: y > 0 away from the player (up), x > 0 to the right; they add up in a frame.
    static void Scroll(Vector2 steps);
    static Vector2 ScrollDelta();
    static void PressBack();
    static bool IsBackPressed();
    // Start of a frame: pressed and released only last for the frame they happen in.
    static void BeginFrame();
    static void Reset();
    // One observer at a time; an empty one removes it.
    static void SetObserver(Observer observer);
};

}  // namespace vb
