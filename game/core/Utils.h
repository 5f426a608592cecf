#pragma once

#include <memory>
#include <string>

namespace vb {

class RenderTexture;

// Small static helpers: resource-folder casing, flag conversions, render-texture resizing and
// the vibration call.
struct Utils {
    Utils() = delete;

    // The input with its first character upper-cased when it is a letter a to z.
    static std::string FormatPath(const std::string& input);
    static int BoolToInt(bool input) { return input ? 1 : 0; }
    // True only for exactly 1.
    static bool IntToBool(int input) { return input == 1; }
    // Lets go of the texture's pixels and gives it this size; it is made again, cleared, when it
    // is next drawn into. A missing texture comes back as it is.
    static std::shared_ptr<RenderTexture> ResizeRenderTexture(
        std::shared_ptr<RenderTexture> texture, int width, int height);
    // One 100 ms vibration, when the player's vibration switch is on.
    static void Vibrate();
};

}  // namespace vb
