#include "engine/app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/platform/SdlContext.h"

namespace vb {

namespace {
// Whole numbers in plain decimal digits: the parser underneath would read "010" as octal,
// "0x10" as hexadecimal and "-1" as a huge unsigned number. No option takes a negative one.
const CLI::Validator DECIMAL(
    [](std::string& text) -> std::string {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
            return "not a whole number of plain digits: " + text;
        // The conversion after this would clamp a larger number to the largest it can hold.
        uint64_t value = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
            return "too large a number: " + text;
        text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
        return {};
    },
    "", "decimal");

const CLI::Validator NOT_EMPTY(
    [](std::string& text) { return text.empty() ? std::string("must not be empty") : ""; }, "",
    "not empty");

// "WxH", each side within what the game can show and play.
CLI::Validator ScreenSize() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::optional<std::pair<int, int>> size = SdlContext::ParseSize(text);
            if (!size) return "not a size (WxH): " + text;
            const auto [w, h] = *size;
            if (w < CommandLine::MIN_SIDE || h < CommandLine::MIN_SIDE)
                return "too small to play: " + text + " (each side at least " +
                       std::to_string(CommandLine::MIN_SIDE) + ")";
            if (w > CommandLine::MAX_SIDE || h > CommandLine::MAX_SIDE)
                return "too large: " + text + " (each side at most " +
                       std::to_string(CommandLine::MAX_SIDE) + ")";
            return {};
        },
        "", "screen size");
}

// The help says the range in its own words; the checks' own descriptions would clutter it.
template <class T>
CLI::Validator Within(T min, T max) {
    CLI::Validator range = CLI::Range(min, max);
    range.description("");
    return range;
}

// The folders the game reads and writes.
void DeclareFolders(CLI::App& app, LaunchOptions& o) {
    app.add_option("--data-dir", o.dataDir, "The player's data folder (default: the per-user one)")
        ->type_name("DIR")
        ->check(NOT_EMPTY);
    app.add_option("--gallery-dir", o.galleryDir,
                   "Where saved pictures go (default: the pictures folder)")
        ->type_name("DIR")
        ->check(NOT_EMPTY);
    app.add_option("--content-dir", o.contentDir,
                   "The game's content folder (default: $VB_CONTENT_DIR, else beside the program "
                   "or under the install prefix)")
        ->type_name("DIR")
        ->check(NOT_EMPTY);
    app.add_option("--screenshot-dir", o.screenshotDir,
                   "Where screenshots go (default: screenshots)")
        ->type_name("DIR")
        ->check(NOT_EMPTY);
}

// How the run plays: its screen, its input, its limits.
void DeclareRun(CLI::App& app, LaunchOptions& o, std::string& size) {
    app.add_flag("--headless", o.headless, "No window: offscreen video and no sound");
    app.add_option("--size", size,
                   "Window or screen size in pixels, each side " +
                       std::to_string(CommandLine::MIN_SIDE) + " to " +
                       std::to_string(CommandLine::MAX_SIDE))
        ->type_name("WxH")
        ->check(ScreenSize());
    app.add_option("--scene", o.scene, "Start in this scene instead of Boot")
        ->type_name("NAME")
        ->check(NOT_EMPTY);
    app.add_option("--script", o.script, "Play this input script")
        ->type_name("FILE")
        ->check(NOT_EMPTY);
    app.add_option("--autoplay", o.autoplayDolls,
                   "Let the built-in player play this many dolls, 1 to " +
                       std::to_string(CommandLine::MAX_AUTOPLAY_DOLLS) + " (0: none)")
        ->type_name("DOLLS")
        ->transform(DECIMAL)
        ->check(Within(1, CommandLine::MAX_AUTOPLAY_DOLLS));
    app.add_option("--seconds", o.seconds, "Stop after this much game time (0: no limit)")
        ->type_name("S")
        ->check(Within(1e-6f, 1e9f));
    app.add_option("--frames", o.frames, "Stop after this many frames (0: no limit)")
        ->type_name("N")
        ->transform(DECIMAL)
        ->check(Within(int64_t{1}, CommandLine::MAX_FRAMES));
    app.add_option("--fixed-dt", o.fixedDelta, "Seconds a headless frame lasts, at most 1")
        ->type_name("SEC")
        ->check(Within(1e-6f, 1.0f));
    app.add_option("--seed", o.seed, "Seed of the random numbers")
        ->type_name("N")
        ->transform(DECIMAL)
        ->check(Within(uint64_t{0}, std::numeric_limits<uint64_t>::max()));
}

// What the run pretends, records or reports.
void DeclareTools(CLI::App& app, LaunchOptions& o) {
    app.add_option("--ads", o.ads, "Whether the stand-in ads are ready")
        ->type_name("ready|none")
        ->check(CLI::IsMember({"ready", "none"}).description(""));
    app.add_option("--free-mb", o.freeMegabytes,
                   "Free disk space to report in megabytes (-1: ask the device)")
        ->type_name("N")
        ->transform(DECIMAL)
        ->check(Within(int64_t{0}, int64_t{1} << 40));
    app.add_option("--record", o.record, "Write every input event of the run here")
        ->type_name("FILE")
        ->check(NOT_EMPTY);
    app.add_option("--replay", o.replay, "Play a recording back instead of other input")
        ->type_name("FILE")
        ->check(NOT_EMPTY);
    app.add_flag("--draw-all-frames", o.drawAllFrames,
                 "Headless: draw every frame, not only screenshots");
    app.add_flag("--no-shipped-pictures", o.noShippedPictures,
                 "Do not read the pictures made when the game was built");
    app.add_flag("--check-content", o.checkContent, "Check every record and template, then exit");
    app.add_flag("--verbose", o.verbose, "Log everything, not only warnings and errors");
}

// The options and what they fill in; the defaults shown by --help are the fields' values.
void Declare(CLI::App& app, LaunchOptions& o, std::string& size) {
    app.option_defaults()->always_capture_default()->multi_option_policy(
        CLI::MultiOptionPolicy::TakeLast);
    DeclareFolders(app, o);
    DeclareRun(app, o, size);
    DeclareTools(app, o);
    app.set_version_flag("--version", std::string("velvetbloom ") + VB_VERSION);
}
}  // namespace

const char* CommandLine::Usage() {
    return "usage: velvetbloom [--data-dir DIR] [--gallery-dir DIR] [--headless] [--size WxH]\n"
           "                   [--scene NAME] [--script FILE] [--autoplay DOLLS] [--seconds S]\n"
           "                   [--frames N] [--fixed-dt SEC] [--seed N] [--screenshot-dir DIR]\n"
           "                   [--ads ready|none] [--free-mb N] [--draw-all-frames]\n"
           "                   [--record FILE] [--replay FILE] [--no-shipped-pictures]\n"
           "                   [--content-dir DIR] [--verbose]\n"
           "       velvetbloom --check-content | --help | --version";
}

const char* CommandLine::Version() {
    return VB_VERSION;
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result result;
    LaunchOptions& o = result.options;
    std::string size = std::to_string(o.width) + "x" + std::to_string(o.height);
    CLI::App app("Velvet Bloom: a makeover game.", "velvetbloom");
    Declare(app, o, size);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.outcome = Outcome::HELP;
        result.text = app.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.outcome = Outcome::VERSION;
        result.text = app.version();
        return result;
    } catch (const CLI::ParseError& error) {
        result.outcome = Outcome::BAD_ARGUMENTS;
        result.text = error.what();
        return result;
    }
    auto parsed = SdlContext::ParseSize(size);
    o.width = parsed->first;
    o.height = parsed->second;
    // A replay is the recorded input and nothing else.
    if (!o.replay.empty() && (!o.script.empty() || o.autoplayDolls > 0)) {
        result.outcome = Outcome::BAD_ARGUMENTS;
        result.text = "--replay cannot be combined with --script or --autoplay";
    }
    return result;
}

}  // namespace vb
