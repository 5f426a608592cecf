// The play-script reader: any text either is refused or gives commands whose numbers are all
// finite and whose waits and drags are not negative.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/harness/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    vb::Script script;
    std::string error;
    if (!vb::Script::Parse(text, script, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (const vb::ScriptCommand& c : script.commands) {
        if (!std::isfinite(c.seconds) || c.seconds < 0) __builtin_trap();
        for (float v : {c.from.x, c.from.y, c.to.x, c.to.y})
            if (!std::isfinite(v)) __builtin_trap();
    }
    return 0;
}
