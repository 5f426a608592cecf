/*
 * Plays the script's commands in order, with _next as the cursor and _inCommand telling whether
 * the current one has begun. Step hands a command to Begin the first time and to Continue on later
 * frames until one of them returns true, so the pointer position, start time and drag flag left by
 * Begin carry over between frames. Pointer commands go straight to Input, while lookups,
 * screenshots, focus, keys and wheel steps go through the hooks. Once the state leaves RUNNING,
 * Step does nothing more.
 */
#include "engine/harness/ScriptPlayer.h"

#include <cstdio>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace vb {

using K = ScriptCommand::Kind;

void ScriptPlayer::Fail(const ScriptCommand& command, const std::string& why) {
    _state = State::FAILED;
    _error = "script line " + std::to_string(command.line) + ": " + why;
}

TapTarget ScriptPlayer::Locate(const std::string& name) const {
    if (!_hooks.locate) return {std::nullopt, "nothing can be located in this run"};
    return _hooks.locate(name);
}

void ScriptPlayer::Step() {
    // Instant commands run back to back; a command that takes time holds the rest.
    while (_state == State::RUNNING) {
        if (_next >= _script.commands.size()) {
            _state = State::FINISHED;
            return;
        }
        const ScriptCommand& command = _script.commands[_next];
        bool done = _inCommand ? Continue(command) : Begin(command);
        // The state is checked before the result because a command can end the run with either
        // return value: a failed click returns false, a failed screenshot true. _next then stays
        // on the command that ended it.
        if (_state != State::RUNNING) return;
        if (!done) return;
        _inCommand = false;
        ++_next;
        // A screenshot shows the frame as the lines before it left it: the rest waits a frame.
        if (command.kind == K::SCREENSHOT) return;
    }
}

bool ScriptPlayer::Begin(const ScriptCommand& c) {
    _inCommand = true;
    _startTime = Time::UnscaledTimePrecise();
    _dragArrived = false;
    switch (c.kind) {
        case K::WAIT:
            return c.seconds <= 0;
        case K::TAP:
            _pointer = c.from;
            Input::PointerDown(_pointer);
            return false;  // released on the next frame, so both edges are seen
        case K::PRESS:
            _pointer = c.from;
            Input::PointerDown(_pointer);
            return true;
        case K::MOVE:
            _pointer = c.from;
            Input::PointerMove(_pointer);
            return true;
        case K::RELEASE:
            Input::PointerUp(_pointer);
            return true;
        // A drag takes at least three frames, even with zero seconds: the press here, a move to
        // the end on the next, the release on the one after.
        case K::DRAG:
            _pointer = c.from;
            Input::PointerDown(_pointer);
            return false;
        case K::CLICK: {
            // A click goes only where a player's finger could: never to a hidden, covered or
            // scrolled-away element.
            TapTarget target = Locate(c.name);
            if (!target.CanTap()) {
                Fail(c, "cannot click \"" + c.name + "\": " + target.problem);
                return false;
            }
            _pointer = *target.point;
            Input::PointerDown(_pointer);
            return false;
        }
        case K::WAITFOR:
            // The first look happens in the same frame, so a target that can already be tapped
            // costs no wait, and a limit of zero fails at once if it cannot.
            return Continue(c);
        case K::SCREENSHOT:
            if (!_hooks.screenshot || !_hooks.screenshot(c.name)) Fail(c, "screenshot failed");
            return true;
        case K::FOCUS:
            if (_hooks.focus) _hooks.focus(c.focused);
            return true;
        case K::KEY:
            if (_hooks.key) _hooks.key(c.name);
            return true;
        case K::WHEEL:
            if (_hooks.wheel) _hooks.wheel(c.from);
            return true;
        case K::QUIT:
            _state = State::QUIT;
            return true;
        case K::KILL:
            _state = State::KILLED;
            return true;
    }
    return true;
}

bool ScriptPlayer::Continue(const ScriptCommand& c) {
    double elapsed = Time::UnscaledTimePrecise() - _startTime;
    switch (c.kind) {
        case K::WAIT:
            // The small margin absorbs rounding: a wait of 0.5 s ends at 0.4999995 s elapsed
            // instead of costing one more frame.
            return elapsed + 1e-6 >= c.seconds;
        case K::TAP:
        case K::CLICK:
            Input::PointerUp(_pointer);
            return true;
        case K::WAITFOR: {
            TapTarget target = Locate(c.name);
            if (target.CanTap()) return true;
            if (elapsed + 1e-6 >= c.seconds) {
                char seconds[32];
                std::snprintf(seconds, sizeof seconds, "%g", c.seconds);
                Fail(c, "\"" + c.name + "\" could not be tapped within " + seconds +
                            " s: " + target.problem);
            }
            return false;
        }
        case K::DRAG: {
            // The last move and the release come in separate frames.
            if (_dragArrived) {
                Input::PointerUp(_pointer);
                return true;
            }
            // The clamp keeps a late frame from overshooting the end, and zero seconds skips the
            // division. With 0.25 s gone of a 1 s drag from x 100 to 300, t is 0.25 and the
            // pointer is at 150.
            float t =
                c.seconds > 0 ? Mathf::Clamp01(static_cast<float>(elapsed / c.seconds)) : 1.0f;
            _pointer = Vector2::Lerp(c.from, c.to, t);
            Input::PointerMove(_pointer);
            _dragArrived = t >= 1.0f;
            return false;
        }
        default:
            return true;
    }
}

}  // namespace vb
