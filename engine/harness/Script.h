#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace vb {

// One line of a play script. Coordinates are reference pixels, origin top left.
struct ScriptCommand {
    static constexpr float WAITFOR_SECONDS = 10;  // a `waitfor` line without a timeout

    enum class Kind {
        WAIT,
        TAP,
        PRESS,
        MOVE,
        RELEASE,
        DRAG,
        CLICK,
        WAITFOR,
        SCREENSHOT,
        FOCUS,
        KEY,    // `key NAME`: escape, back, f11 or alt+enter, as the keyboard gives them
        WHEEL,  // `wheel DY [DX]`: wheel steps at the pointer (y > 0 up, x > 0 right)
        QUIT,
        KILL
    };
    Kind kind = Kind::WAIT;
    int line = 0;
    float seconds = 0;  // WAITFOR: how long to wait before the line fails
    Vector2 from;
    Vector2 to;
    std::string name;
    bool focused = false;
};

// A parsed script: `#` starts a comment; one command a line. Parse reports the first bad line.
struct Script {
    std::vector<ScriptCommand> commands;

    // Scripts are short text; a bigger file is refused rather than read whole.
    static constexpr std::size_t MAX_BYTES = 1u << 20;
    [[nodiscard]] static bool Parse(const std::string& text, Script& out, std::string& error);
    [[nodiscard]] static bool Load(const std::string& path, Script& out, std::string& error);
};

}  // namespace vb
