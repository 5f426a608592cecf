#include "engine/core/Input.h"

namespace vb {

namespace {
struct PointerState {
    bool held = false;
    bool pressed = false;
    bool released = false;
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
    return Pointer().pressed;
}
bool Input::IsPointerHeld() {
    return Pointer().held;
}
bool Input::IsPointerReleased() {
    return Pointer().released;
}
Vector2 Input::PointerPosition() {
    return Pointer().position;
}

void Input::PointerDown(Vector2 position) {
    Tell(PointerEvent::DOWN, position);
    PointerState& p = Pointer();
    p.position = position;
    if (!p.held) p.pressed = true;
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
    if (p.held) p.released = true;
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
    p.scroll = {};
    p.back = false;
}

void Input::Reset() {
    Pointer() = PointerState{};
}

void Input::SetObserver(Observer observer) {
    Watcher() = std::move(observer);
}

}  // namespace vb
