/*
 * Turns command-line arguments into a LaunchOptions. Parse handles plain switches directly and
 * looks the other names up in a table of setters, each of which converts, checks and stores one
 * value through the helpers above it. It stops at the first bad argument; the options returned are
 * then only partly filled, and the error text is what marks the failure.
 */
#include "engine/app/LaunchOptions.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace vb {

namespace {
// The whole text must be a number that fits: "12x", an empty string and an overflowing value all
// fail.
bool ToInt(const std::string& text, int64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
bool ToFloat(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}
// Accepts sizes such as "1280x720", each side from 64 to 8192 inclusive. The outputs change only
// when both sides pass.
bool ToSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    int64_t a = 0, b = 0;
    if (x == std::string::npos || !ToInt(text.substr(0, x), a) || !ToInt(text.substr(x + 1), b))
        return false;
    if (a < 64 || b < 64 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}
}  // namespace

const char* LaunchOptions::Usage() {
    return "usage: velvetbloom [--data-dir DIR] [--gallery-dir DIR] [--headless] [--size WxH]\n"
           "                   [--scene NAME] [--script FILE] [--autoplay DOLLS] [--seconds S]\n"
           "                   [--frames N] [--fixed-dt SEC] [--seed N] [--screenshot-dir DIR]\n"
           "                   [--ads ready|none] [--free-mb N] [--draw-all-frames]\n"
           "                   [--record FILE] [--replay FILE] [--no-shipped-pictures]\n"
           "       velvetbloom --check-content";
}

// Success leaves error untouched, so the caller should pass it in empty to tell the two outcomes
// apart.
LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions o;
    using Setter = std::function<bool(const std::string&)>;
    // Builds a setter bound to one field by reference. The minimum is tested while the value is
    // still a signed 64-bit number, so a seed of -1 is refused before the cast could wrap it to a
    // huge unsigned one.
    auto integer = [](auto& field, int64_t min) {
        return [&field, min](const std::string& v) {
            int64_t n = 0;
            if (!ToInt(v, n) || n < min) return false;
            field = static_cast<std::remove_reference_t<decltype(field)>>(n);
            return true;
        };
    };
    auto text = [](std::string& field) {
        return [&field](const std::string& v) {
            field = v;
            return !v.empty();
        };
    };
    // These setters refer to members of the local o, so they must not outlive this call. A
    // repeated option overwrites its earlier value.
    const std::map<std::string, Setter> valued = {
        {"--data-dir", text(o.dataDir)},
        {"--gallery-dir", text(o.galleryDir)},
        {"--size", [&](const std::string& v) { return ToSize(v, o.width, o.height); }},
        {"--scene", text(o.scene)},
        {"--script", text(o.script)},
        {"--autoplay", integer(o.autoplayDolls, 1)},
        {"--seconds", [&](const std::string& v) { return ToFloat(v, o.seconds) && o.seconds > 0; }},
        {"--frames", integer(o.frames, 1)},
        {"--fixed-dt",
         [&](const std::string& v) {
             // The step must lie above 0 and at most 1 second; a NaN fails the comparisons and is
             // refused as well.
             return ToFloat(v, o.fixedDelta) && o.fixedDelta > 0 && o.fixedDelta <= 1;
         }},
        {"--seed", integer(o.seed, 0)},
        {"--screenshot-dir", text(o.screenshotDir)},
        {"--ads",
         [&](const std::string& v) {
             o.ads = v;
             return v == "ready" || v == "none";
         }},
        {"--free-mb", integer(o.freeMegabytes, 0)},
        {"--record", text(o.record)},
        {"--replay", text(o.replay)},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--draw-all-frames") {
            o.drawAllFrames = true;
        } else if (arg == "--no-shipped-pictures") {
            o.noShippedPictures = true;
        } else if (arg == "--check-content") {
            o.checkContent = true;
        } else if (auto it = valued.find(arg); it != valued.end()) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return o;
            }
            // Advancing i consumes the value, so the loop does not read it as an option. A value
            // is taken as it stands, even when it begins with dashes.
            if (!it->second(args[++i])) {
                error = "bad value for " + arg + ": " + args[i];
                return o;
            }
        } else {
            error = "unknown argument: " + arg;
            return o;
        }
    }
    // A replay is the recorded input and nothing else.
    if (!o.replay.empty() && (!o.script.empty() || o.autoplayDolls > 0))
        error = "--replay cannot be combined with --script or --autoplay";
    // The replay conflict is tested after the loop, so the order of the options does not matter.
    return o;
}

}  // namespace vb
