/*
 * Finds shipped files from where the running program is: Find tries the folders from Folders() in
 * order and returns the first match, and ContentRoot turns to it only when the environment names
 * no folder. Nothing is cached, so each call works the places out again.
 */
#include "engine/files/ShippedFiles.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include <cstdlib>
#include <system_error>

namespace vb {

namespace fs = std::filesystem;

namespace {
// Relative to the program's folder: bin/ and share/ side by side under the prefix.
constexpr const char* INSTALLED_FOLDER = "../share/velvetbloom";

fs::path ProgramFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    fs::path folder(base);
    // SDL allocates this string for the caller, so it is freed once the path holds a copy.
    SDL_free(base);
    return folder;
}
}  // namespace

std::vector<fs::path> ShippedFiles::Folders() {
    const fs::path program = ProgramFolder();
    // Joining onto an empty path would give candidates relative to the working directory.
    if (program.empty()) return {};
    return {program, (program / INSTALLED_FOLDER).lexically_normal()};
}

fs::path ShippedFiles::Find(std::string_view name) {
    std::error_code error;
    for (const fs::path& folder : Folders()) {
        fs::path candidate = folder / name;
        if (fs::exists(candidate, error)) return fs::weakly_canonical(candidate, error);
    }
    return {};
}

fs::path ShippedFiles::ContentRoot() {
    const char* named = std::getenv(CONTENT_VARIABLE);
    // A variable set to nothing counts as unset; a named folder is returned without a look at
    // whether it exists.
    if (named && *named) return fs::path(named);
    return Find(CONTENT_FOLDER);
}

}  // namespace vb
