#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vb {

class PreferencesStore;

// The preferences store as the game calls it: static functions over one PreferencesStore. The
// app opens it on the data folder at start and closes it on quit. Used before Open (or after
// Close), it keeps values in memory only, says so once in the log, and drops them when a store
// is opened. Main thread only.
class Prefs {
public:
    // Opens prefs.sqlite3 in `dataDir`; false (logged) leaves the in-memory store in use. A
    // store that cannot be written is copied into memory: true, but not persistent.
    static bool Open(const std::filesystem::path& dataDir);
    // True when the last Open found a store already there (the player has been here before).
    [[nodiscard]] static bool StoreExisted();
    static void Close();
    // True while the values go to a file.
    [[nodiscard]] static bool IsPersistent();
    // True when the last Open found no store it may write (a read-only folder or mount, no
    // permission): whatever could be read is in memory, and nothing of this run can be saved.
    [[nodiscard]] static bool IsReadOnly();

    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every key and its value, in key order.
    [[nodiscard]] static std::vector<std::pair<std::string, int64_t>> Entries();
    static void Flush();

    // Called when the store starts refusing writes (once, until a write works again), so the
    // game can tell the player; the values live on in memory meanwhile. Empty: none.
    static void SetSaveFailedHandler(std::function<void()> handler);
    // True while values set could not yet be written to the file.
    [[nodiscard]] static bool HasUnsaved();

private:
    static PreferencesStore& Store();
};

}  // namespace vb
