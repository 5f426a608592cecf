#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"

namespace vb {

// Reads the game's command line into LaunchOptions: both `--opt value` and `--opt=value`,
// every number range-checked, --help listing each option with its default and --version.
// The syntax is stable: tests and tools depend on it.
class CommandLine {
public:
    enum class Outcome { RUN, HELP, VERSION, BAD_ARGUMENTS };
    struct Result {
        Outcome outcome = Outcome::RUN;
        LaunchOptions options;
        // The help or version text to print, or what is wrong with the arguments.
        std::string text;
    };

    // Screens smaller than this on either side leave the interface too small to play.
    static constexpr int MIN_SIDE = 160;
    static constexpr int MAX_SIDE = 8192;
    static constexpr int MAX_AUTOPLAY_DOLLS = 1000000;
    // Below the largest signed number, which the conversion clamps larger ones to.
    static constexpr int64_t MAX_FRAMES = 1000000000000;

    // The arguments without the program name.
    [[nodiscard]] static Result Parse(const std::vector<std::string>& args);
    // The short usage shown after a bad argument.
    static const char* Usage();
    // The version the game was built as.
    static const char* Version();
};

}  // namespace vb
