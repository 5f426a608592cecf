#pragma once

#include <functional>
#include <string_view>

namespace vb {

// The one log call of the game and the engine: each line goes to standard error exactly as
// given. Tests may add a sink to read what was logged.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void Line(std::string_view line);
    // Replaces the extra sink (an empty function removes it); standard error always gets the line.
    static void SetSink(Sink sink);
};

}  // namespace vb
