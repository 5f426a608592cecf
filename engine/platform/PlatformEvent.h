#pragma once

#include "engine/math/Vector2.h"

namespace vb {

// One input or app event in engine terms, made from an SDL event by EventTranslator; the
// frame loop that polls them owns them.
struct PlatformEvent {
    enum class Type {
        POINTER_DOWN,
        POINTER_MOVE,
        POINTER_UP,
        WHEEL,              // `scroll` in wheel steps (a touchpad gives fractions)
        BACK,               // Escape, or a phone's back button
        TOGGLE_FULLSCREEN,  // F11, or Alt+Enter
        FOCUS_GAINED,
        FOCUS_LOST,
        WILL_ENTER_BACKGROUND,
        DID_ENTER_BACKGROUND,
        WILL_ENTER_FOREGROUND,
        DID_ENTER_FOREGROUND,
        LOW_MEMORY,
        TERMINATING,
        WINDOW_RESIZED,
        RENDER_TARGETS_RESET,  // render texture contents were lost and must be drawn again
        QUIT,
    };

    Type type = Type::QUIT;
    Vector2 position;      // pointer events: reference pixels, origin top left
    bool pressed = false;  // pointer events: whether the pointer is held after this event
    Vector2 scroll;        // WHEEL: y > 0 away from the player, x > 0 to the right
};

}  // namespace vb
