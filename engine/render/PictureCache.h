#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/RgbaImage.h"

namespace vb {

class PictureMemoryStore;

// Rasterised pictures kept on disk between starts, keyed by the drawing's content and the
// pixel size, so a later start reads pixels instead of rasterising again. Each entry holds the
// key and the size it was made for, then the deflated pixels, written atomically; one that is
// missing, unreadable, made for another key or of the wrong size is simply not there (the
// caller rasterises and stores it again). Process-wide; off until a folder is set.
//
// The folder holds nothing that is not made again: it may be removed at any time. It is
// private (0700), bounded (the least recently used entries go past the limit), never used
// through a link, and whatever sits in it under the wrong shape (a file for the folder, a
// folder for an entry) is set aside once.
//
// Beside the player's folder there may be a shipped one, made when the game was built: it is
// read when the player's folder has no good entry, and never written or cleaned.
class PictureCache {
public:
    static constexpr std::int64_t DEFAULT_LIMIT_BYTES = 32ll << 20;
    // Where the platform keeps its files in memory (a browser page), the entries are kept in
    // memory under this bound instead: a phone's page gives up little of its heap to them.
    static constexpr std::int64_t MEMORY_LIMIT_BYTES = 16ll << 20;

    // Checks the folder (setting aside what is in the way) and trims it to the limit. Where
    // files are in memory, keeps the entries in memory instead (KeepInMemory).
    static void SetFolder(std::filesystem::path folder);  // empty: no cache
    // Keeps the entries in memory, the least recently used going past `limitBytes`; no folder.
    static void KeepInMemory(std::int64_t limitBytes);
    // Bytes the entries kept in memory hold (0 when they are in a folder).
    static std::int64_t MemoryBytes();
    static const std::filesystem::path& Folder();
    // The user's cache folder for the game: $XDG_CACHE_HOME/velvetbloom, else
    // ~/.cache/velvetbloom; empty when neither is known.
    [[nodiscard]] static std::filesystem::path UserCacheFolder();
    // Bytes of entries kept before the least recently used go; for tests.
    static void SetLimit(std::int64_t bytes);
    static void SetShippedFolder(std::filesystem::path folder);  // empty: none
    static const std::filesystem::path& ShippedFolder();

    // A key for the drawing's bytes (as they are rasterised, recolouring included).
    static uint64_t ContentKey(std::string_view content);
    // The entry's file for a key and size in the player's folder (whether or not it exists).
    static std::filesystem::path EntryPath(uint64_t key, int width, int height);
    // The same entry's file in the shipped folder.
    static std::filesystem::path ShippedEntryPath(uint64_t key, int width, int height);

    // The player's entry, else the shipped one, for a picture asked at `width` x `height`. The
    // rasteriser keeps a drawing's shape, so what it made may be a pixel or two smaller.
    [[nodiscard]] static std::optional<RgbaImage> Load(uint64_t key, int width, int height);
    // Writes the player's entry on a background thread: encoding and flushing to disk never hold up
    // a frame. A failed write is logged; the picture in memory is still good.
    static void Store(uint64_t key, RgbaImage image);
    // The same for a picture asked at `width` x `height` (no smaller than the image), found
    // again under that size.
    static void Store(uint64_t key, int width, int height, RgbaImage image);
    // Where the entries are kept in memory: stores a copy of `image` now, on this thread (a
    // picture worker that just made it, so that the page's thread never deflates it). The
    // asker's later Store of the same entry then costs nothing. Elsewhere it does nothing.
    static void StoreCopyHere(uint64_t key, int width, int height, const RgbaImage& image);
    // Waits for every write under way.
    static void Flush();

private:
    static void StoreInMemory(std::shared_ptr<PictureMemoryStore> memory, uint64_t key, int width,
                              int height, RgbaImage image);
};

}  // namespace vb
