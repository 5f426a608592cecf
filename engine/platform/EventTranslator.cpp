/*
 * Maps one SDL event to at most one PlatformEvent; an empty result means the event is of no
 * interest. Translate asks LifecycleType first, then sorts the rest by event type and hands key
 * presses to KeyEvent. The only state kept between calls is whether the pointer is down, so events
 * must be passed in the order they arrived. LifecycleType is static and touches no state, which
 * lets SdlContext's event filter use it outside the polling loop.
 */
#include "engine/platform/EventTranslator.h"

#include <SDL2/SDL.h>

namespace vb {

std::optional<PlatformEvent::Type> EventTranslator::LifecycleType(const SDL_Event& event) {
    using T = PlatformEvent::Type;
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
            return T::WILL_ENTER_BACKGROUND;
        case SDL_APP_DIDENTERBACKGROUND:
            return T::DID_ENTER_BACKGROUND;
        case SDL_APP_WILLENTERFOREGROUND:
            return T::WILL_ENTER_FOREGROUND;
        case SDL_APP_DIDENTERFOREGROUND:
            return T::DID_ENTER_FOREGROUND;
        case SDL_APP_LOWMEMORY:
            return T::LOW_MEMORY;
        case SDL_APP_TERMINATING:
            return T::TERMINATING;
#ifdef __EMSCRIPTEN__
        // A page hidden is an app in the background: it may be closed without another frame.
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_HIDDEN) return T::WILL_ENTER_BACKGROUND;
            if (event.window.event == SDL_WINDOWEVENT_SHOWN) return T::DID_ENTER_FOREGROUND;
            // Other window events, such as focus and size changes, come back empty here so that
            // Translate can go on to its own window cases.
            return std::nullopt;
#endif
        default:
            return std::nullopt;
    }
}

std::optional<PlatformEvent> EventTranslator::KeyEvent(const SDL_KeyboardEvent& key) {
    using T = PlatformEvent::Type;
    PlatformEvent out;
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        // Held down, the key repeats: one press goes back once.
        if (key.repeat) return std::nullopt;
        out.type = T::BACK;
        return out;
    }
    const bool altEnter =
        (code == SDLK_RETURN || code == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT);
    // A held F11 or Alt+Enter falls through to the empty result; otherwise each key repeat would
    // switch full screen again.
    if ((code == SDLK_F11 || altEnter) && !key.repeat) {
        out.type = T::TOGGLE_FULLSCREEN;
        return out;
    }
    return std::nullopt;
}

std::optional<PlatformEvent> EventTranslator::Translate(const SDL_Event& event,
                                                        const ViewFit& windowFit) {
    using T = PlatformEvent::Type;
    PlatformEvent out;
    // This must come before the switch: in a browser a hidden or shown page is also an
    // SDL_WINDOWEVENT, and the window cases below would drop it.
    if (auto lifecycle = LifecycleType(event)) {
        out.type = *lifecycle;
        return out;
    }
    switch (event.type) {
        case SDL_QUIT:
            out.type = T::QUIT;
            return out;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            out.type = T::RENDER_TARGETS_RESET;
            return out;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.type = T::FOCUS_GAINED;
                    return out;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.type = T::FOCUS_LOST;
                    return out;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    out.type = T::WINDOW_RESIZED;
                    return out;
                default:
                    return std::nullopt;
            }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // A second down without an up (or an up without a down) says nothing new.
            if (down == _pressed) return std::nullopt;
            // Updated before it is copied into the event, so a down reports pressed as true and an
            // up as false.
            _pressed = down;
            out.type = down ? T::POINTER_DOWN : T::POINTER_UP;
            // With a scale of 0.5 and no offset, window point (270, 480) becomes reference point
            // (540, 960).
            out.position = windowFit.ToReference(
                Vector2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            out.pressed = _pressed;
            return out;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its values with the opposite sign; turning them back keeps y
            // > 0 away from the player. A flipped preciseY of -1.5 gives 1.5.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.type = T::WHEEL;
            out.scroll = Vector2(event.wheel.preciseX, event.wheel.preciseY) * flip;
            return out;
        }
        case SDL_KEYDOWN:
            return KeyEvent(event.key);
        case SDL_MOUSEMOTION:
            out.type = T::POINTER_MOVE;
            out.position = windowFit.ToReference(
                Vector2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            // Taken from the last accepted down or up, so a drag agrees with the button events
            // already sent.
            out.pressed = _pressed;
            return out;
        default:
            return std::nullopt;  // finger events included: see the class comment
    }
}

}  // namespace vb
