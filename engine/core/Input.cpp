/*
 * Keeps the pointer, scroll and back key in one static state that the feeding calls write and the
 * queries read. BeginFrame has to run before a frame's events are fed: it clears what lasts one
 * frame and leaves held, ignored and the position alone. The observer is called before an event
 * changes the state, so queries made from it still see the state before that event.
 */
#include "engine/core/Input.h"

namespace vb {

namespace {
struct PointerState {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool lifted = false;   // released, also the lift of a press let go of
    bool ignored = false;  // the press under way was let go of
    Vector2 position;
    Vector2 scroll;
    bool back = false;
};
PointerState& Pointer() {
    static PointerState state;
    return state;
}
Input::Observer& Watcher() {
    static Input::Observer observer;
    return observer;
}
void Tell(Input::PointerEvent event, Vector2 position) {
    if (Watcher()) Watcher()(event, position);
}
}  // namespace

bool Input::IsPointerPressed() {
    return Pointer().pressed && !Pointer().ignored;
}
bool Input::IsPointerHeld() {
    return Pointer().held && !Pointer().ignored;
}
bool Input::IsPointerReleased() {
    return Pointer().released;
}
bool Input::IsPointerLifted() {
    return Pointer().lifted;
}

void Input::IgnoreHeldPointer() {
    PointerState& p = Pointer();
    // This hides a press made earlier in the same frame too, as IsPointerPressed also checks the
    // flag.
    if (p.held) p.ignored = true;
}
Vector2 Input::PointerPosition() {
    return Pointer().position;
}

void Input::PointerDown(Vector2 position) {
    Tell(PointerEvent::DOWN, position);
    PointerState& p = Pointer();
    p.position = position;
    // A second down without an up between is no new press, so it cannot revive an ignored one.
    if (!p.held) {
        p.pressed = true;
        p.ignored = false;
    }
    p.held = true;
}

void Input::PointerMove(Vector2 position) {
    Tell(PointerEvent::MOVE, position);
    Pointer().position = position;
}

void Input::PointerUp(Vector2 position) {
    Tell(PointerEvent::UP, position);
    PointerState& p = Pointer();
    p.position = position;
    // An up with nothing held only moves the position.
    if (p.held) {
        p.lifted = true;
        p.released = !p.ignored;
    }
    p.held = false;
}

void Input::Scroll(Vector2 steps) {
    Pointer().scroll += steps;
}

Vector2 Input::ScrollDelta() {
    return Pointer().scroll;
}

void Input::PressBack() {
    Pointer().back = true;
}

bool Input::IsBackPressed() {
    return Pointer().back;
}

void Input::BeginFrame() {
    PointerState& p = Pointer();
    p.pressed = false;
    p.released = false;
    p.lifted = false;
    p.scroll = {};
    p.back = false;
}

void Input::Reset() {
    // The observer lives outside this state and stays set.
    Pointer() = PointerState{};
}

void Input::SetObserver(Observer observer) {
    Watcher() = std::move(observer);
}

}  // namespace vb
