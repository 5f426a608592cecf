#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

// Whole-file writes that survive a crash at any moment: the target holds either the old bytes
// or the new ones, never a torn or empty file. Used by every store that keeps a file in the data
// folder; stateless.
class AtomicFile {
public:
    // Writes `bytes` to `path` + ".tmp" (mode 0600), flushes it to disk, renames it over `path`
    // and flushes the folder. A leftover temporary file from an earlier crash is replaced.
    // Errors are logged with the path and the system's reason; false means the old file (or no
    // file) is still in place.
    [[nodiscard]] static bool Write(const std::filesystem::path& path, std::string_view bytes);

    // The whole file. A missing file gives no value and no log line (absence is normal); any
    // other failure gives no value and is logged.
    [[nodiscard]] static std::optional<std::string> Read(const std::filesystem::path& path);

    // The temporary file Write uses for `path`.
    [[nodiscard]] static std::filesystem::path TemporaryPath(const std::filesystem::path& path);

    // Flushes a folder's entries (renames, new files) to disk.
    [[nodiscard]] static bool SyncFolder(const std::filesystem::path& folder);
};

}  // namespace vb
