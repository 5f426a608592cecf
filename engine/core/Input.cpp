#include "engine/core/Input.h"

namespace vb {

namespace {
struct PointerState {
    bool held = false;
    bool pressed = false;
    bool released = false;
    Vector2 position;
};
PointerState& Pointer() {
    static PointerState state;
    return state;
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
    PointerState& p = Pointer();
    p.position = position;
    if (!p.held) p.pressed = true;
    p.held = true;
}

void Input::PointerMove(Vector2 position) {
    Pointer().position = position;
}

void Input::PointerUp(Vector2 position) {
    PointerState& p = Pointer();
    p.position = position;
    if (p.held) p.released = true;
    p.held = false;
}

void Input::BeginFrame() {
    Pointer().pressed = false;
    Pointer().released = false;
}

void Input::Reset() {
    Pointer() = PointerState{};
}

}  // namespace vb
