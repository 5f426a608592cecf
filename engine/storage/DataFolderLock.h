#pragma once

#include <string>
#include <string_view>

namespace vb {

// Keeps one game to one data folder: an exclusive lock on a file in the folder, taken at start
// and held for the life of the process (the kernel lets it go when the process ends, a crash
// included). A second game on the same folder is told it is in use. Process-wide; main thread.
class DataFolderLock {
public:
    static constexpr std::string_view FILE_NAME = "velvetbloom.lock";

    enum class Outcome {
        HELD,       // this process holds the folder
        IN_USE,     // another process holds it
        UNLOCKABLE  // no lock file can be made or opened (a read-only folder): not held
    };

    // Locks `folder` for this process. A second call for a folder already held says HELD.
    [[nodiscard]] static Outcome Acquire(const std::string& folder);
    // The sentence a second game prints before it exits.
    [[nodiscard]] static std::string InUseMessage(const std::string& folder);
    // Lets the lock go (tests); a game keeps it until it ends.
    static void Release();
};

}  // namespace vb
