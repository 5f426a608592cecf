#pragma once

#include <functional>
#include <string_view>

namespace vb {

// The one log of the game and the engine. Lines go through SDL's log, so they reach standard
// error on a desktop (exactly as given), the browser's console and the phone's system log.
// Quiet by default: warnings, errors and what the run was asked to report; the details of play
// only when verbose. Tests may add a sink, which gets every line whatever its level.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    // A problem worth telling the player or the developer (a warning).
    static void Line(std::string_view line);
    // Something that failed for good: the run, or what the player asked for.
    static void Error(std::string_view line);
    // What the run was asked to print (checksums, statistics, the built-in player's progress).
    static void Report(std::string_view line);
    // The details of play, shown only when verbose.
    static void Info(std::string_view line);

    static void SetVerbose(bool verbose);
    static bool Verbose();
    // Replaces the extra sink (an empty function removes it).
    static void SetSink(Sink sink);
};

}  // namespace vb
