#pragma once

#include <string>

namespace vb {

// Small static helpers: resource-folder casing, flag conversions and the vibration call.
struct Utils {
    Utils() = delete;

    // The input with its first character upper-cased when it is a letter a to z.
    static std::string FormatPath(const std::string& input);
    static int BoolToInt(bool input) { return input ? 1 : 0; }
    // True only for exactly 1.
    static bool IntToBool(int input) { return input == 1; }
    // One 100 ms vibration, when the player's vibration switch is on.
    static void Vibrate();
};

}  // namespace vb
