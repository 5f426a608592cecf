#pragma once

#include "engine/math/Vector2.h"

namespace vb {

// One pointer event as the event system delivers it, in screen reference pixels.
struct PointerEvent {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;   // since the previous event of this press
    Vector2 scroll;  // scroll events: wheel steps, y > 0 up, x > 0 to the right
};

// What an interface component implements to take pointer events from the EventSystem:
// presses (down, up, click) go to the nearest press handler at or above the element hit,
// drags to the nearest drag handler, the wheel to the nearest scroll handler under the pointer.
// Mixed into components; never owned on its own.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual bool HandlesScroll() const { return false; }

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // The press ended: released, or taken over by a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // Released over the element that was pressed, with no drag in between.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    virtual void OnScroll(const PointerEvent& /*event*/) {}
};

}  // namespace vb
