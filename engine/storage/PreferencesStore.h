#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vb {

// The key/value store of integers behind the game's settings and progress: one SQLite file,
// prefs.sqlite3, in the data folder. Each set is committed and on disk when it returns, so a
// killed process loses nothing already set. A store that cannot be read is moved aside (with
// the date and time in its name) and replaced by a fresh one, so the game always starts. One
// that is merely read-only, locked or unreadable is not damaged: its values are copied into
// memory, the game plays on from there, and the file is never written. When writes start
// failing during play (a full disk, a failing companion file), the values set meanwhile are
// kept in memory and read from there, and the next write that works saves them all. Owned by
// the Prefs facade (or a test); main thread only.
class PreferencesStore {
public:
    static constexpr std::string_view FILE_NAME = "prefs.sqlite3";

    PreferencesStore() = default;
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // Opens (or creates) folder/prefs.sqlite3. False only when not even a fresh store could be
    // made there (logged); the store is then closed.
    [[nodiscard]] bool Open(const std::filesystem::path& folder);
    // True when something was at folder/prefs.sqlite3 at the last Open (even if it was then
    // kept aside, or only copied into memory): the player has been here before.
    [[nodiscard]] bool Existed() const { return _existed; }
    // True while the values live in memory only, copied from a store that cannot be written.
    [[nodiscard]] bool IsMemoryCopy() const { return !_copyOf.empty(); }
    // A store that lives in memory only, for use before the data folder is known.
    [[nodiscard]] bool OpenInMemory();
    [[nodiscard]] bool IsOpen() const { return _db != nullptr; }
    // The file in use; empty in memory or when closed.
    [[nodiscard]] const std::filesystem::path& FilePath() const { return _file; }

    // The value at `key`, or `defaultValue` when the key is absent, the store is closed or the
    // stored value is not a 32-bit integer.
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const;
    // These return false (after a log line) when the store is closed or the write failed.
    bool SetInt(std::string_view key, int value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Every key and its value, in key order (empty when closed); for checksums and tools.
    [[nodiscard]] std::vector<std::pair<std::string, int64_t>> Entries() const;
    // Moves the write-ahead log into the main file (on going to the background and on quit).
    bool Flush();
    void Close();
    // True while some values set or deleted could not be written: they are read from memory,
    // and the next write that works writes them all.
    [[nodiscard]] bool HasUnsaved() const { return _unsavedDeleteAll || !_unsaved.empty(); }

private:
    enum class Outcome { OK, UNAVAILABLE, BROKEN };

    Outcome OpenFile(std::string& reason);
    bool OpenMemoryCopy(const std::string& reason);
    bool PrepareStatements(std::string& reason);
    bool MoveAside(const std::string& reason);
    void CloseConnection();
    // Runs a write statement to completion; recovers once from a store found broken meanwhile.
    bool RunWrite(sqlite3_stmt* PreferencesStore::*statement, std::string_view key,
                  const int* value, std::string_view what);
    void LogWriteFailure(sqlite3_stmt* PreferencesStore::*statement, std::string_view key,
                         std::string_view what, std::string_view message) const;
    void Recover(std::string_view reason);
    std::string Where() const;
    // A write the file refused, kept to be read back and written later.
    void Remember(std::string_view key, std::optional<int> value);
    // Writes every unsaved value in one transaction; true (and nothing unsaved) when it worked.
    bool SaveUnsaved();
    bool WriteUnsaved();

    sqlite3* _db = nullptr;
    sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _set = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    std::filesystem::path _file;
    std::filesystem::path _copyOf;
    bool _existed = false;
    // Key to value, or to nothing for a deleted key; after a failed DeleteAll only these exist.
    std::map<std::string, std::optional<int>, std::less<>> _unsaved;
    bool _unsavedDeleteAll = false;
};

}  // namespace vb
