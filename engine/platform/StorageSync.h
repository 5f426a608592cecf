#pragma once

#include <filesystem>

namespace vb {

// Where saved files become lasting. On the desktop a flushed folder is on disk already. In a
// browser the files live in memory and the player's folder is copied to IndexedDB: each save
// asks for a copy, copies never overlap and the last one asked for always runs, so the stored
// copy is always the state after some whole save.
class StorageSync {
public:
    // A folder's entries changed and were flushed: in a browser, copy the player's folder.
    static void FolderFlushed(const std::filesystem::path& folder);
    // True in a browser: every file is in the page's memory (the player's folder copied to
    // IndexedDB), so a cache that can be made again is better kept in memory, bounded, than as
    // files.
    static constexpr bool FilesAreInMemory() {
#ifdef __EMSCRIPTEN__
        return true;
#else
        return false;
#endif
    }
};

}  // namespace vb
