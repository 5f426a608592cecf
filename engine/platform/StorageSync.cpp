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

// On the page's thread whichever thread saved: the page's side lives there only.
void AskForCopy() {
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.vbPersist) Module.vbPersist();
    });
}
}  // namespace

void StorageSync::FolderFlushed(const std::filesystem::path& folder) {
    const std::string text = folder.string() + "/";
    if (text.rfind(PLAYER_ROOT, 0) == 0) AskForCopy();
}
#else
void StorageSync::FolderFlushed(const std::filesystem::path&) {}
#endif

}  // namespace vb
