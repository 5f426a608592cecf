#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

// Whole-file writes that survive a crash at any moment: the target holds either the old bytes
// or the new ones, never a torn or empty file. Used by every store that keeps a file in the data
// folder; stateless apart from the fault hook tests install.
class AtomicFile {
public:
    // The points of a write (and the read) where a fault can be injected.
    enum class Step { CREATE, WRITE, SYNC, CLOSE, RENAME, SYNC_FOLDER, READ };
    // Called before each step; a non-zero errno makes the step fail with it. Tests and the
    // crash-point harness use it to play a full disk, a failing disk or a sudden stop.
    using FaultHook = std::function<int(Step, const std::filesystem::path&)>;
    static void SetFaultHook(FaultHook hook);
    [[nodiscard]] static const char* StepName(Step step);

    enum class ReadStatus { OK, MISSING, NOT_A_FILE, TOO_LARGE, FAILED };
    struct ReadResult {
        ReadStatus status = ReadStatus::MISSING;
        std::string bytes;
    };
    // Files of the data folder are small; a bigger one is not what the game wrote.
    static constexpr std::size_t DEFAULT_READ_LIMIT = 4u << 20;
    static constexpr std::string_view TEMPORARY_MARK = ".tmp-";

    // Writes `bytes` to TemporaryPath(path) (created exclusively, mode 0600, never through a
    // link), flushes it to disk, renames it over `path` and flushes the folder. A leftover of
    // the same name from an earlier crash is removed first. A
    // path inside the data folder is refused when a folder on the way is a link. Errors are
    // logged with the path and the system's reason; nothing is retried. False means the old
    // file (or no file) is still in place, or, when only the folder flush failed, the new one.
    [[nodiscard]] static bool Write(const std::filesystem::path& path, std::string_view bytes);

    // The whole file, when it is a regular file of at most `maxBytes`. A FIFO, a device or a
    // folder is refused without waiting on it. Every outcome but OK and MISSING is logged.
    [[nodiscard]] static ReadResult Load(const std::filesystem::path& path,
                                         std::size_t maxBytes = DEFAULT_READ_LIMIT);
    // Load's bytes when it succeeded; a missing file gives no value and no log line.
    [[nodiscard]] static std::optional<std::string> Read(const std::filesystem::path& path,
                                                         std::size_t maxBytes = DEFAULT_READ_LIMIT);

    // Renames `path` (whatever it is) to `path` + suffix, or suffix-2, suffix-3 ... when that
    // is taken: a copy kept earlier is never replaced. The name used, or no value (logged).
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                                          std::string_view suffix);

    // The temporary file Write uses for `path` on this thread of this process:
    // `path` + ".tmp-PID-THREAD".
    [[nodiscard]] static std::filesystem::path TemporaryPath(const std::filesystem::path& path);
    // True for a name TemporaryPath makes.
    [[nodiscard]] static bool IsTemporaryName(std::string_view name);
    // Removes the temporary files crashed writers left in `folder` (not below it): all of them
    // in a folder no other process writes to, else only those older than `minimumAge`, which
    // no live writer keeps that long. How many went.
    static int RemoveLeftovers(const std::filesystem::path& folder,
                               std::chrono::seconds minimumAge = std::chrono::seconds(0));

    // Flushes a folder's entries (renames, new files) to disk.
    [[nodiscard]] static bool SyncFolder(const std::filesystem::path& folder);
};

}  // namespace vb
