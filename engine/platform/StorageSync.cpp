#include "engine/platform/StorageSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>
#endif

namespace vb {

#ifdef __EMSCRIPTEN__
namespace {
// The page mounts IndexedDB here (SDL's per-user folder is below it).
constexpr const char* PLAYER_ROOT = "/libsdl/";
constexpr const char* MEMORY_ROOT = "/tmp";

EM_JS(void, AskForCopy, (), {
    if (Module.vbPersist) Module.vbPersist();
});
}  // namespace

void StorageSync::FolderFlushed(const std::filesystem::path& folder) {
    const std::string text = folder.string() + "/";
    if (text.rfind(PLAYER_ROOT, 0) == 0) AskForCopy();
}

std::filesystem::path StorageSync::CacheFolder(const std::filesystem::path& wanted) {
    return std::filesystem::path(MEMORY_ROOT) / wanted.filename();
}
#else
void StorageSync::FolderFlushed(const std::filesystem::path&) {}

std::filesystem::path StorageSync::CacheFolder(const std::filesystem::path& wanted) {
    return wanted;
}
#endif

}  // namespace vb
