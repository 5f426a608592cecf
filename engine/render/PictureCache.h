#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/RgbaImage.h"

namespace vb {

// Rasterised pictures kept on disk between starts, keyed by the drawing's content and the
// pixel size, so a later start reads pixels instead of rasterising again. Entries are
// deflated pixels with their size, written atomically; one that is missing, unreadable or of the
// wrong size is simply not there (the caller rasterises and stores it again). Process-wide; off
// until a folder is set.
class PictureCache {
public:
    static void SetFolder(std::filesystem::path folder);  // empty: no cache
    static const std::filesystem::path& Folder();

    // A key for the drawing's bytes (as they are rasterised, recolouring included).
    static uint64_t ContentKey(std::string_view content);
    // The entry's file for a key and size (whether or not it exists).
    static std::filesystem::path EntryPath(uint64_t key, int width, int height);

    [[nodiscard]] static std::optional<RgbaImage> Load(uint64_t key, int width, int height);
    // Writes the entry on a background thread: encoding and flushing to disk never hold up
    // a frame. A failed write is logged; the picture in memory is still good.
    static void Store(uint64_t key, RgbaImage image);
    // Waits for every write under way.
    static void Flush();
};

}  // namespace vb
