#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"

namespace CLI {
class App;
}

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

    // Options a part of the game declares for itself (the test harness does): how it declares
    // them, what it finds wrong in what they were given together (empty: nothing), and its words
    // in the usage.
    struct Extension {
        std::function<void(CLI::App& app, LaunchOptions& options)> declare;
        std::function<std::string(const LaunchOptions& options)> check;
        std::string usage;
    };

    // Screens smaller than this on either side leave the interface too small to play.
    static constexpr int MIN_SIDE = 160;
    static constexpr int MAX_SIDE = 8192;
    // Below the largest signed number, which the conversion clamps larger ones to.
    static constexpr int64_t MAX_FRAMES = 1000000000000;

    // The arguments without the program name.
    [[nodiscard]] static Result Parse(const std::vector<std::string>& args,
                                      const std::vector<Extension>& extensions = {});
    // The short usage shown after a bad argument.
    static std::string Usage(const std::vector<Extension>& extensions = {});
    // The version the game was built as.
    static const char* Version();
};

}  // namespace vb
