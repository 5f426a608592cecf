#include "engine/harness/ScriptDriver.h"

#include <SDL.h>

#include "engine/app/RunControl.h"

namespace vb {

namespace {
// A script's keys and wheel go into SDL's queue as the keyboard's and the mouse's do, and come
// out through the same translation on the next frame.
void PostKey(const std::string& name) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = name == "escape" ? SDLK_ESCAPE
                           : name == "back" ? SDLK_AC_BACK
                           : name == "f11"  ? SDLK_F11
                                            : SDLK_RETURN;
    if (name == "alt+enter") event.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&event);
}

void PostWheel(Vector2 steps) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.preciseX = steps.x;
    event.wheel.preciseY = steps.y;
    event.wheel.x = static_cast<Sint32>(steps.x);
    event.wheel.y = static_cast<Sint32>(steps.y);
    SDL_PushEvent(&event);
}

ScriptPlayer::Hooks PlayerHooks(RunControl& control, ScriptDriver::Locate locate) {
    ScriptPlayer::Hooks hooks;
    hooks.locate = std::move(locate);
    hooks.screenshot = [&control](const std::string& name) {
        control.Screenshot(name);
        return true;
    };
    hooks.focus = [&control](bool focused) { control.SendFocus(focused); };
    hooks.key = [](const std::string& name) { PostKey(name); };
    hooks.wheel = [](Vector2 steps) { PostWheel(steps); };
    return hooks;
}
}  // namespace

ScriptDriver::ScriptDriver(Script script, RunControl& control, Locate locate, bool besidePlayer)
    : _player(std::move(script), PlayerHooks(control, std::move(locate))),
      _besidePlayer(besidePlayer) {}

InputDriver::State ScriptDriver::GetState() const {
    switch (_player.GetState()) {
        case ScriptPlayer::State::RUNNING:
            return State::RUNNING;
        // A script that only waits and kills may run beside the built-in player.
        case ScriptPlayer::State::FINISHED:
            return _besidePlayer ? State::IDLE : State::FINISHED;
        case ScriptPlayer::State::QUIT:
            return State::FINISHED;
        case ScriptPlayer::State::KILLED:
            return State::KILLED;
        case ScriptPlayer::State::FAILED:
            return State::FAILED;
    }
    return State::FAILED;
}

}  // namespace vb
