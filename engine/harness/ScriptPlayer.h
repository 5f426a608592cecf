#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/harness/Script.h"
#include "engine/harness/TapCheck.h"

namespace vb {

// Plays a script into the running game, one step per frame at the start of the frame: the
// pointer lines become the same pointer events a finger makes. Owned by the app's runner.
class ScriptPlayer {
public:
    enum class State { RUNNING, FINISHED, QUIT, KILLED, FAILED };

    struct Hooks {
        // Where a player would tap the object or element named so, or why they could not.
        std::function<TapTarget(const std::string& name)> locate;
        // Writes the frame being drawn as NAME.png; false when it could not.
        std::function<bool(const std::string& name)> screenshot;
        std::function<void(bool focused)> focus;
        // A key the game knows, by its script name, and wheel steps: given to the platform's
        // event path as the keyboard and the wheel would.
        std::function<void(const std::string& name)> key;
        std::function<void(Vector2 steps)> wheel;
    };

    ScriptPlayer(Script script, Hooks hooks)
        : _script(std::move(script)), _hooks(std::move(hooks)) {}

    // Runs due commands; call once a frame before the game reads input.
    void Step();
    State GetState() const { return _state; }
    const std::string& Error() const { return _error; }

private:
    bool Begin(const ScriptCommand& command);
    bool Continue(const ScriptCommand& command);
    void Fail(const ScriptCommand& command, const std::string& why);
    TapTarget Locate(const std::string& name) const;

    Script _script;
    Hooks _hooks;
    size_t _next = 0;
    bool _inCommand = false;
    double _startTime = 0;
    bool _dragArrived = false;
    Vector2 _pointer;
    State _state = State::RUNNING;
    std::string _error;
};

}  // namespace vb
