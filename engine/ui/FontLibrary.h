#pragma once

#include <string>

struct _TTF_Font;

namespace vb {

// The fonts of the interface, opened through SDL_ttf once per file and size and kept for the
// run. The default face is "font.ttf" beside the executable (installed there by the build);
// a source-tree build falls back to the Debian font package's file; a setting can override
// both. Class-wide; fonts never depend on a renderer.
class FontLibrary {
public:
    static constexpr const char* SYSTEM_FONT =
        "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

    // The path texts use when they name none.
    static std::string DefaultPath();
    // Replaces the default path (an empty path goes back to the built-in choice).
    static void SetDefaultPath(std::string path);

    // The font at `path` in `pixelSize`; null when it cannot be opened, with one error line
    // per path for the whole run.
    static _TTF_Font* Get(const std::string& path, int pixelSize);

    // Closes every open font and stops SDL_ttf (at shutdown, after the last text is drawn).
    static void CloseAll();
    [[nodiscard]] static int OpenCount();
};

}  // namespace vb
