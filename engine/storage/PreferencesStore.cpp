#include "engine/storage/PreferencesStore.h"

#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/platform/StorageSync.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

#include <sqlite3.h>

#include <sys/stat.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <system_error>

namespace vb {

namespace fs = std::filesystem;

namespace {

// A headless run's calendar is fixed, so the kept copy's name repeats run after run.
std::string Timestamp() {
    // Precise to the second only, so MoveAside adds a number when two copies share a name.
    return LocalClock::Format("%Y%m%d-%H%M%S");
}

// A store in one of these states is unreadable as it is; anything else (read-only, locked, no
// permission, a failing disk, out of memory, disk full) says nothing about the file, which is
// then left alone.
bool IsBroken(int code) {
    // The low byte is the primary code, with details above it: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff is 11, SQLITE_CORRUPT.
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
            return true;
        default:
            return false;
    }
}

// Runs a statement and keeps the first column of its first row as text.
int QueryText(sqlite3* db, const char* sql, std::string& text) {
    // No row at all counts as success with empty text; on an error the text is left as it was.
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            const unsigned char* value = sqlite3_column_text(statement, 0);
            // SQLite owns this pointer and frees it with the statement, so the text is copied
            // before the finalize.
            text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
            code = SQLITE_OK;
        } else if (code == SQLITE_DONE) {
            text.clear();
            code = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return code;
}

// Binds a key without ever splicing it into SQL; an empty view may carry no pointer at all, and
// SQLite would then bind NULL instead of "".
void BindKey(sqlite3_stmt* statement, std::string_view key) {
    // SQLITE_STATIC makes no copy: the key must stay alive until the caller resets the statement
    // and clears its bindings. The length is passed along, so the view needs no terminating zero.
    sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                      SQLITE_STATIC);
}

// A report of many lines, folded into one short log line.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    if (text.size() > 160) text = text.substr(0, 160) + "...";
    return text;
}

// The file as an SQLite URI, whatever its name holds.
std::string FileUri(const fs::path& file) {
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri;
}

// A store is a few kilobytes; its log at most a few megabytes before it is folded in.
constexpr std::size_t MAX_COPIED_BYTES = 64u << 20;

// A private copy of the store and its log in a temporary folder, for a store whose own folder
// cannot take the files SQLite needs beside it to read a log (a read-only folder or mount).
// The folder, or empty when the copy cannot be made.
fs::path CopyToTemporaryFolder(const fs::path& file) {
    std::string pattern = (fs::temp_directory_path() / "vb-prefs-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    fs::path folder = pattern;
    for (const char* suffix : {"", "-wal"}) {
        fs::path from = file.string() + suffix;
        std::optional<std::string> bytes = AtomicFile::Read(from, MAX_COPIED_BYTES);
        bool missing = !bytes && *suffix != '\0' && !fs::exists(from);
        if ((!bytes && !missing) ||
            (bytes && !AtomicFile::Write(folder / (file.filename().string() + suffix), *bytes))) {
            std::error_code error;
            fs::remove_all(folder, error);
            return {};
        }
    }
    return folder;
}

// Copies the rows of the store at `uri` into `db`'s prefs table; an SQLite code.
int CopyRows(sqlite3* db, const std::string& uri) {
    sqlite3_stmt* attach = nullptr;
    int code = sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS saved", -1, &attach, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_bind_text(attach, 1, uri.c_str(), -1, SQLITE_TRANSIENT);
        code = sqlite3_step(attach) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
    }
    sqlite3_finalize(attach);
    if (code == SQLITE_OK)
        code = sqlite3_exec(db,
                            "INSERT INTO prefs(key, value) SELECT key, value FROM saved.prefs "
                            "WHERE key IS NOT NULL AND value IS NOT NULL",
                            nullptr, nullptr, nullptr);
    (void)sqlite3_exec(db, "DETACH DATABASE saved", nullptr, nullptr, nullptr);
    return code;
}

}  // namespace

PreferencesStore::~PreferencesStore() {
    Close();
}

std::string PreferencesStore::Where() const {
    if (!_file.empty()) return _file.string();
    if (!_copyOf.empty()) return _copyOf.string() + " (copied into memory)";
    return _db != nullptr ? "preferences (in memory)" : "preferences (not open)";
}

bool PreferencesStore::Open(const fs::path& folder) {
    Close();
    _file = folder / FILE_NAME;
    struct stat info {};
    // Taken before OpenFile, which creates a missing file. lstat looks at a link itself, so even a
    // dangling one counts as existing.
    _existed = ::lstat(_file.c_str(), &info) == 0;
    std::string reason;
    // Starts as BROKEN so that something other than a regular file goes straight to MoveAside
    // without being opened.
    Outcome outcome = Outcome::BROKEN;
    // A folder, a link or a FIFO in the store's place is kept aside like a damaged store.
    if (_existed && !S_ISREG(info.st_mode)) {
        reason = S_ISLNK(info.st_mode) ? "a link, not followed" : "not a regular file";
    } else {
        outcome = OpenFile(reason);
    }
    if (outcome == Outcome::BROKEN) {
        // One fresh start only. If the move fails, the outcome stays BROKEN and is reported below.
        if (MoveAside(reason)) outcome = OpenFile(reason);
    }
    // Only a file that was there at the start can hold values to carry over; without one, an
    // unavailable store makes Open fail.
    if (outcome == Outcome::UNAVAILABLE && _existed) return OpenMemoryCopy(reason);
    if (outcome != Outcome::OK) {
        Log::Line(Where() + ": cannot open the preferences store: " + reason);
        // Comes after the log line, because Close clears the path that Where prints.
        Close();
        return false;
    }
    return true;
}

bool PreferencesStore::OpenMemoryCopy(const std::string& reason) {
    fs::path source = _file;
    if (!OpenInMemory()) return false;
    _copyOf = source;
    int code = CopyRows(_db, FileUri(source) + "?mode=ro");
    if (code != SQLITE_OK) {
        // Reading a store with a log needs files beside it that a read-only folder cannot
        // take: a private copy elsewhere is read instead, and then removed.
        (void)sqlite3_exec(_db, "DELETE FROM prefs", nullptr, nullptr, nullptr);
        fs::path copy = CopyToTemporaryFolder(source);
        if (!copy.empty()) {
            code = CopyRows(_db, FileUri(copy / source.filename()));
            std::error_code error;
            fs::remove_all(copy, error);
        }
    }
    std::string copied =
        code == SQLITE_OK ? "its values copied"
                          : std::string("its values unreadable too (") + sqlite3_errmsg(_db) + ")";
    Log::Line(source.string() + ": the preferences store cannot be written (" + reason +
              "); playing on from memory with " + copied + "; the file is left as it is");
    return true;
}

bool PreferencesStore::OpenInMemory() {
    Close();
    if (sqlite3_open_v2(":memory:", &_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still leaves a handle, which carries the message and has to be
        // closed.
        Log::Line(Where() + ": cannot open: " + sqlite3_errmsg(_db));
        Close();
        return false;
    }
    std::string reason;
    int code = sqlite3_exec(_db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)",
                            nullptr, nullptr, nullptr);
    if (code != SQLITE_OK || !PrepareStatements(reason)) {
        // An empty reason means that creating the table failed; otherwise PrepareStatements has
        // filled it in.
        Log::Line(Where() + ": cannot open: " + (reason.empty() ? sqlite3_errstr(code) : reason));
        Close();
        return false;
    }
    return true;
}

// Opens, checks and sets up the file in that order. On failure the reason is filled in, the
// connection is closed, and the code decides between BROKEN and UNAVAILABLE.
PreferencesStore::Outcome PreferencesStore::OpenFile(std::string& reason) {
    std::error_code error;
    // Made here first so that the store (and its log files, which copy its mode) is private.
    if (!fs::exists(_file, error)) (void)DataFolder::CreatePrivateFile(_file.string());
    int code =
        sqlite3_open_v2(_file.c_str(), &_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // The text is a string of its own by the time the connection closes, so SQLite's message
    // outlives the handle it came from.
    auto fail = [&](int failure, std::string text) {
        reason = std::move(text);
        CloseConnection();
        return IsBroken(failure) ? Outcome::BROKEN : Outcome::UNAVAILABLE;
    };
    if (code != SQLITE_OK) return fail(code, _db != nullptr ? sqlite3_errmsg(_db) : "no memory");
    // Waits up to two seconds for another holder's lock. Running out gives SQLITE_BUSY, which
    // IsBroken does not count, so a locked file is not moved aside.
    sqlite3_busy_timeout(_db, 2000);
    // Until the file is known to be sound, closing must not fold its log into it.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite may quietly open a file read-only when it cannot be written, so success above does
    // not yet mean that sets will work.
    if (sqlite3_db_readonly(_db, "main") == 1) return fail(SQLITE_READONLY, "file is read-only");

    // Checked before anything is changed, so a file moved aside is kept exactly as found.
    std::string text;
    code = QueryText(_db, "PRAGMA quick_check", text);
    if (code != SQLITE_OK) return fail(code, sqlite3_errmsg(_db));
    // Damage found by the check arrives as rows of text with a successful code, so the corrupt
    // code is supplied here.
    if (text != "ok") return fail(SQLITE_CORRUPT, "quick_check: " + OneLine(text));
    code = sqlite3_exec(_db,
                        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT "
                        "NULL)",
                        nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return fail(code, sqlite3_errmsg(_db));
    // CREATE TABLE IF NOT EXISTS accepts a prefs table with other columns; preparing is what finds
    // them, and the file then counts as broken.
    if (!PrepareStatements(reason)) return fail(SQLITE_ERROR, reason);

    code = QueryText(_db, "PRAGMA journal_mode=WAL", text);
    if (code != SQLITE_OK) return fail(code, sqlite3_errmsg(_db));
    if (text != "wal") return fail(SQLITE_ERROR, "journal mode stays " + text);
    // With FULL, every commit reaches the disk before the set returns.
    code = sqlite3_exec(_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return fail(code, sqlite3_errmsg(_db));
    // The file has proved sound, so closing may fold the log into it again.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Outcome::OK;
}

// A failure can leave the earlier statements prepared. Both callers then close the connection,
// which finalizes them.
bool PreferencesStore::PrepareStatements(std::string& reason) {
    struct Item {
        sqlite3_stmt** statement;
        const char* sql;
    };
    const Item items[] = {
        {&_get, "SELECT value FROM prefs WHERE key = ?1"},
        {&_set,
         "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
         "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&_delete, "DELETE FROM prefs WHERE key = ?1"},
        {&_deleteAll, "DELETE FROM prefs"},
    };
    for (const Item& item : items) {
        // Kept prepared for the store's life: a set costs one step, not a parse.
        if (sqlite3_prepare_v3(_db, item.sql, -1, SQLITE_PREPARE_PERSISTENT, item.statement,
                               nullptr) != SQLITE_OK) {
            reason = std::string("table prefs is not as expected: ") + sqlite3_errmsg(_db);
            return false;
        }
    }
    return true;
}

bool PreferencesStore::MoveAside(const std::string& reason) {
    CloseConnection();
    std::string base = _file.string() + ".corrupt-" + Timestamp();
    std::string aside = base;
    std::error_code error;
    // The log's name has to be free too, or the rename below would replace an older copy's log.
    // When the plain name is taken, "-2" and then "-3" are tried.
    for (int n = 2; fs::exists(aside, error) || fs::exists(aside + "-wal", error); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    if (fs::symlink_status(_file, error).type() == fs::file_type::not_found)
        return false;  // nothing to move: the trouble is elsewhere
    // Renaming acts on a link itself, so its target stays where it is.
    if (std::rename(_file.c_str(), aside.c_str()) != 0) {
        Log::Line(Where() + ": cannot be read (" + reason +
                  ") and cannot be moved aside: " + std::strerror(errno));
        return false;
    }
    // The log files go with it, named so that the three still open together.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string from = _file.string() + suffix;
        // A log that cannot be moved is deleted, so that the fresh store does not start beside the
        // old one's log. Having none is normal.
        if (std::rename(from.c_str(), (aside + suffix).c_str()) != 0 && errno != ENOENT) {
            fs::remove(from, error);
        }
    }
    (void)AtomicFile::SyncFolder(_file.parent_path());
    Log::Line(Where() + ": cannot be read (" + reason + "); moved aside to " +
              fs::path(aside).filename().string() + ", starting with a fresh store");
    return true;
}

void PreferencesStore::Recover(std::string_view reason) {
    if (_file.empty()) return;
    // A copy of its own, because OpenFile overwrites it with a new reason.
    std::string why(reason);
    if (!MoveAside(why)) return;
    if (OpenFile(why) != Outcome::OK) {
        // The connection is closed but _file is kept, so later log lines still name the store.
        Log::Line(Where() + ": cannot open the preferences store: " + why);
        CloseConnection();
    }
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    if (auto unsaved = _unsaved.find(key); unsaved != _unsaved.end())
        return unsaved->second.value_or(defaultValue);
    if (_unsavedDeleteAll || _get == nullptr) return defaultValue;
    BindKey(_get, key);
    int value = defaultValue;
    int code = sqlite3_step(_get);
    if (code == SQLITE_ROW && sqlite3_column_type(_get, 0) == SQLITE_INTEGER) {
        sqlite3_int64 stored = sqlite3_column_int64(_get, 0);
        if (stored >= INT_MIN && stored <= INT_MAX) value = static_cast<int>(stored);
    } else if (code != SQLITE_ROW && code != SQLITE_DONE) {
        Log::Line(Where() + ": cannot read key \"" + std::string(key) +
                  "\": " + sqlite3_errmsg(_db));
    }
    sqlite3_reset(_get);
    sqlite3_clear_bindings(_get);
    return value;
}

std::vector<std::pair<std::string, int64_t>> PreferencesStore::Entries() const {
    std::map<std::string, int64_t> entries;
    if (_db == nullptr && !HasUnsaved()) return {};
    sqlite3_stmt* statement = nullptr;
    if (_db != nullptr && !_unsavedDeleteAll &&
        sqlite3_prepare_v2(_db, "SELECT key, value FROM prefs ORDER BY key", -1, &statement,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* key = sqlite3_column_text(statement, 0);
            entries[key != nullptr ? reinterpret_cast<const char*>(key) : ""] =
                sqlite3_column_int64(statement, 1);
        }
    }
    sqlite3_finalize(statement);
    for (const auto& [key, value] : _unsaved) {
        if (value)
            entries[key] = *value;
        else
            entries.erase(key);
    }
    return {entries.begin(), entries.end()};
}

bool PreferencesStore::HasKey(std::string_view key) const {
    if (auto unsaved = _unsaved.find(key); unsaved != _unsaved.end())
        return unsaved->second.has_value();
    if (_unsavedDeleteAll || _get == nullptr) return false;
    BindKey(_get, key);
    bool found = sqlite3_step(_get) == SQLITE_ROW;
    sqlite3_reset(_get);
    sqlite3_clear_bindings(_get);
    return found;
}

bool PreferencesStore::RunWrite(sqlite3_stmt* PreferencesStore::*statement, std::string_view key,
                                const int* value, std::string_view what) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3_stmt* current = this->*statement;
        if (current == nullptr) break;
        if (statement != &PreferencesStore::_deleteAll) BindKey(current, key);
        if (value != nullptr) sqlite3_bind_int(current, 2, *value);
        int code = sqlite3_step(current);
        std::string message = sqlite3_errmsg(_db);
        sqlite3_reset(current);
        sqlite3_clear_bindings(current);
        if (code == SQLITE_DONE) {
            StorageSync::FolderFlushed(_file.parent_path());
            return true;
        }
        if (attempt == 0 && ((code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB)) {
            Recover(message);
            continue;
        }
        LogWriteFailure(statement, key, what, message);
        return false;
    }
    LogWriteFailure(statement, key, what, "the store is closed");
    return false;
}

void PreferencesStore::LogWriteFailure(sqlite3_stmt* PreferencesStore::*statement,
                                       std::string_view key, std::string_view what,
                                       std::string_view message) const {
    std::string subject = statement == &PreferencesStore::_deleteAll
                              ? std::string()
                              : " \"" + std::string(key) + "\"";
    Log::Line(Where() + ": cannot " + std::string(what) + subject + ": " + std::string(message));
}

bool PreferencesStore::SetInt(std::string_view key, int value) {
    if (HasUnsaved()) {
        Remember(key, value);
        return SaveUnsaved();
    }
    if (RunWrite(&PreferencesStore::_set, key, &value, "set key")) return true;
    if (_db != nullptr) Remember(key, value);
    return false;
}

bool PreferencesStore::DeleteKey(std::string_view key) {
    if (HasUnsaved()) {
        Remember(key, std::nullopt);
        return SaveUnsaved();
    }
    if (RunWrite(&PreferencesStore::_delete, key, nullptr, "delete key")) return true;
    if (_db != nullptr) Remember(key, std::nullopt);
    return false;
}

bool PreferencesStore::DeleteAll() {
    if (HasUnsaved()) {
        _unsaved.clear();
        _unsavedDeleteAll = true;
        return SaveUnsaved();
    }
    if (RunWrite(&PreferencesStore::_deleteAll, {}, nullptr, "delete all keys")) return true;
    if (_db != nullptr) _unsavedDeleteAll = true;
    return false;
}

void PreferencesStore::Remember(std::string_view key, std::optional<int> value) {
    if (!HasUnsaved())
        Log::Line(Where() +
                  ": the store cannot be written; the values set from now on are kept "
                  "in memory until a write works again");
    _unsaved.insert_or_assign(std::string(key), value);
}

bool PreferencesStore::SaveUnsaved() {
    if (_db == nullptr) return false;
    if (!WriteUnsaved()) {
        (void)sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    Log::Line(Where() + ": the store can be written again; " + std::to_string(_unsaved.size()) +
              " value(s) kept in memory are saved");
    _unsaved.clear();
    _unsavedDeleteAll = false;
    return true;
}

bool PreferencesStore::WriteUnsaved() {
    // Quietly: the first failure of the stretch is logged already.
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    if (_unsavedDeleteAll &&
        sqlite3_exec(_db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    for (const auto& [key, value] : _unsaved) {
        sqlite3_stmt* statement = value ? _set : _delete;
        BindKey(statement, key);
        if (value) sqlite3_bind_int(statement, 2, *value);
        int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (code != SQLITE_DONE) return false;
    }
    return sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool PreferencesStore::Flush() {
    if (_db == nullptr) return false;
    int code =
        sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Log::Line(Where() + ": cannot flush: " + sqlite3_errmsg(_db));
        return false;
    }
    StorageSync::FolderFlushed(_file.parent_path());
    return true;
}

// Statements go first, because sqlite3_close refuses while any are left. Setting everything to
// null makes a repeated call harmless.
void PreferencesStore::CloseConnection() {
    for (sqlite3_stmt** statement : {&_get, &_set, &_delete, &_deleteAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (_db != nullptr) sqlite3_close(_db);
    _db = nullptr;
}

void PreferencesStore::Close() {
    // Closing the last connection also moves the log into the main file.
    if (HasUnsaved())
        Log::Line(Where() + ": " + std::to_string(_unsaved.size()) +
                  " value(s) could not be saved before the store closed");
    _unsaved.clear();
    _unsavedDeleteAll = false;
    CloseConnection();
    _file.clear();
    _copyOf.clear();
}

}  // namespace vb
