/*
 * Turns the arguments into filled LaunchOptions, or into a text to print and the outcome it
 * belongs to. Parse binds CLI11 options to the fields of the result it returns, so parsing writes
 * straight into them; the screen size passes through a string first, because one option fills two
 * fields. Validators judge each typed value on its own, then the extensions' checks judge the
 * values together. The short usage is written by hand and has to follow the declared options.
 */
#include "engine/app/CommandLine.h"

#include <cstdint>
#include <limits>

#include "engine/app/OptionChecks.h"
#include "engine/platform/SdlContext.h"

namespace vb {

namespace {
const CLI::Validator DECIMAL = OptionChecks::Decimal();
const CLI::Validator NOT_EMPTY = OptionChecks::NotEmpty();

// "WxH", each side within what the game can show and play.
CLI::Validator ScreenSize() {
    // An empty return means the value passes; other text becomes a CLI11 parse error, which Parse
    // reports as BAD_ARGUMENTS. With sides from 160 to 8192, 540x960 passes, 100x960 is too small
    // and 540x9000 too large.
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

// The folders the game reads and writes.
void DeclareFolders(CLI::App& app, LaunchOptions& o) {
    // CLI11 runs checks on typed values and not on the captured default, so the empty default
    // stands, and a folder still empty after parsing means the option was left out.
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
    app.add_option("--seconds", o.seconds, "Stop after this much game time (0: no limit)")
        ->type_name("S")
        ->check(OptionChecks::Within(1e-6f, 1e9f));
    // transform puts its validator ahead of those added by check, so the digits are tested and
    // leading zeros dropped before the range test converts the text: 0100 arrives there as 100,
    // not as octal 64.
    app.add_option("--frames", o.frames, "Stop after this many frames (0: no limit)")
        ->type_name("N")
        ->transform(DECIMAL)
        ->check(OptionChecks::Within(int64_t{1}, CommandLine::MAX_FRAMES));
    app.add_option("--fixed-dt", o.fixedDelta, "Seconds a headless frame lasts, at most 1")
        ->type_name("SEC")
        ->check(OptionChecks::Within(1e-6f, 1.0f));
    app.add_option("--seed", o.seed, "Seed of the random numbers")
        ->type_name("N")
        ->transform(DECIMAL)
        ->check(OptionChecks::Within(uint64_t{0}, std::numeric_limits<uint64_t>::max()));
}

// What the run pretends, records or reports.
void DeclareTools(CLI::App& app, LaunchOptions& o) {
    app.add_option("--ads", o.ads, "Whether the stand-in ads are ready")
        ->type_name("ready|none")
        ->check(CLI::IsMember({"ready", "none"}).description(""));
    // The digits check refuses a typed -1, so the device is asked only when the option is left
    // out.
    app.add_option("--free-mb", o.freeMegabytes,
                   "Free disk space to report in megabytes (-1: ask the device)")
        ->type_name("N")
        ->transform(DECIMAL)
        ->check(OptionChecks::Within(int64_t{0}, int64_t{1} << 40));
    app.add_flag("--draw-all-frames", o.drawAllFrames,
                 "Headless: draw every frame, not only screenshots");
    app.add_flag("--no-shipped-pictures", o.noShippedPictures,
                 "Do not read the pictures made when the game was built");
    app.add_flag("--check-content", o.checkContent, "Check every record and template, then exit");
    app.add_flag("--verbose", o.verbose, "Log everything, not only warnings and errors");
}

// The options and what they fill in; the defaults shown by --help are the fields' values.
void Declare(CLI::App& app, LaunchOptions& o, std::string& size,
             const std::vector<CommandLine::Extension>& extensions) {
    // Has to come first: an option copies these defaults when it is added, the extensions' options
    // too. Its default text is captured then as well, so the fields must still hold their initial
    // values. With TakeLast, --seed 1 --seed 2 gives 2 where CLI11 would otherwise report an
    // error.
    app.option_defaults()->always_capture_default()->multi_option_policy(
        CLI::MultiOptionPolicy::TakeLast);
    DeclareFolders(app, o);
    DeclareRun(app, o, size);
    DeclareTools(app, o);
    // Calling an empty std::function would throw, so an extension without options is passed over.
    // One that reuses a name declared above makes CLI11 throw, outside the try in Parse.
    for (const CommandLine::Extension& extension : extensions)
        if (extension.declare) extension.declare(app, o);
    app.set_version_flag("--version", std::string("velvetbloom ") + VB_VERSION);
}
}  // namespace

std::string CommandLine::Usage(const std::vector<Extension>& extensions) {
    std::string usage =
        "usage: velvetbloom [--data-dir DIR] [--gallery-dir DIR] [--headless] [--size WxH]\n"
        "                   [--scene NAME] [--seconds S] [--frames N] [--fixed-dt SEC] [--seed N]\n"
        "                   [--screenshot-dir DIR] [--ads ready|none] [--free-mb N]\n"
        "                   [--draw-all-frames] [--no-shipped-pictures] [--content-dir DIR]\n"
        "                   [--verbose]\n";
    for (const Extension& extension : extensions)
        if (!extension.usage.empty()) usage += "                   " + extension.usage + "\n";
    return usage + "       velvetbloom --check-content | --help | --version";
}

const char* CommandLine::Version() {
    return VB_VERSION;
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args,
                                       const std::vector<Extension>& extensions) {
    Result result;
    LaunchOptions& o = result.options;
    std::string size = std::to_string(o.width) + "x" + std::to_string(o.height);
    CLI::App app("Velvet Bloom: a makeover game.", "velvetbloom");
    Declare(app, o, size, extensions);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CLI11 derives its help and version calls from ParseError, so their handlers must stand
    // before the general one or both would come out as BAD_ARGUMENTS. All three return before the
    // size and the extensions' checks are looked at.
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
    // The optional is read without a test because size is either the default written above or text
    // that ScreenSize accepted.
    auto parsed = SdlContext::ParseSize(size);
    o.width = parsed->first;
    o.height = parsed->second;
    // These checks see the final width and height. The first complaint wins and later extensions
    // are not asked; the options stay filled in even then.
    for (const Extension& extension : extensions) {
        std::string wrong = extension.check ? extension.check(o) : std::string();
        if (wrong.empty()) continue;
        result.outcome = Outcome::BAD_ARGUMENTS;
        result.text = std::move(wrong);
        break;
    }
    return result;
}

}  // namespace vb
