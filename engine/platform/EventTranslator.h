#pragma once

#include <optional>

#include "engine/platform/PlatformEvent.h"
#include "engine/platform/ViewFit.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace vb {

// Turns SDL events into PlatformEvents for the one pointer, the wheel, the keys the game
// knows (back, full screen) and the app lifecycle; owned by
// SdlContext, and usable alone in tests with hand-made SDL events.
//
// The pointer is read from the mouse stream only. SDL makes mouse events from the first touch
// (SDL_HINT_TOUCH_MOUSE_EVENTS=1) and is told not to make touch events from the mouse
// (SDL_HINT_MOUSE_TOUCH_EVENTS=0); finger events are ignored here, so a tap counts once on a
// phone and on a desktop alike. Only the left button (a touch arrives as the left button) moves
// the pointer up and down.
class EventTranslator {
public:
    // `windowFit` maps window pixels to reference pixels (SdlContext::WindowFit).
    std::optional<PlatformEvent> Translate(const SDL_Event& event, const ViewFit& windowFit);

    // The mobile lifecycle events that must be handled the moment they arrive (in the event
    // filter): background, foreground, low memory, terminating. Empty for any other event.
    static std::optional<PlatformEvent::Type> LifecycleType(const SDL_Event& event);

    bool IsPressed() const { return _pressed; }

private:
    static std::optional<PlatformEvent> KeyEvent(const SDL_KeyboardEvent& key);

    bool _pressed = false;
};

}  // namespace vb
