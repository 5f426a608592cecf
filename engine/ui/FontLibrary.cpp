/*
 * Opens interface fonts through SDL_ttf on first request and keeps one handle per path and pixel
 * size in a single process-wide state. A request goes through the open handles, then the set of
 * failed paths, and then the file check and the opening itself. CloseAll empties the state, so
 * pointers handed out earlier must not be used after it.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/storage/FileCheck.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/files/ShippedFiles.h"

namespace vb {

namespace {
struct FontState {
    std::string overridePath;
    std::string builtInPath;
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    // Keyed by path alone: a failure at one size also blocks other sizes that are not open yet.
    std::set<std::string> failed;
};

FontState& State() {
    static FontState state;
    return state;
}

std::string BuiltInPath() {
    std::filesystem::path shipped = ShippedFiles::Find("font.ttf");
    // Without one, the font package the build copies from.
    return shipped.empty() ? FontLibrary::SYSTEM_FONT : shipped.string();
}
}  // namespace

std::string FontLibrary::DefaultPath() {
    FontState& s = State();
    if (!s.overridePath.empty()) return s.overridePath;
    // Looked up on first need and then kept, so clearing the override later returns to the same
    // file.
    if (s.builtInPath.empty()) s.builtInPath = BuiltInPath();
    return s.builtInPath;
}

void FontLibrary::SetDefaultPath(std::string path) {
    State().overridePath = std::move(path);
}

TTF_Font* FontLibrary::Get(const std::string& path, int pixelSize) {
    FontState& s = State();
    if (pixelSize <= 0) return nullptr;
    auto key = std::make_pair(path, pixelSize);
    // Checked before the failed set, so a size already open stays usable after another size of the
    // same file fails.
    if (auto it = s.open.find(key); it != s.open.end()) return it->second;
    if (s.failed.count(path)) return nullptr;
    if (!FileCheck::MayRead(path, FileCheck::MAX_MEDIA_FILE)) {
        s.failed.insert(path);
        return nullptr;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        s.failed.insert(path);
        Log::Line(path + ": font: SDL_ttf cannot start: " + TTF_GetError() +
                  "; text draws nothing");
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        s.failed.insert(path);
        Log::Line(path + ": font: cannot be opened (" + TTF_GetError() + "); text draws nothing");
        return nullptr;
    }
    s.open[key] = font;
    return font;
}

void FontLibrary::CloseAll() {
    FontState& s = State();
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, font] : s.open) TTF_CloseFont(font);
    s.open.clear();
    s.failed.clear();
    if (TTF_WasInit()) TTF_Quit();
}

int FontLibrary::OpenCount() {
    return static_cast<int>(State().open.size());
}

}  // namespace vb
