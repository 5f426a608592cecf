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
    // Where a cache that can be made again is kept: `wanted` on the desktop; in a browser a
    // folder in memory, since IndexedDB is for the player's own data.
    static std::filesystem::path CacheFolder(const std::filesystem::path& wanted);
};

}  // namespace vb
