/*
 * Tests an integer store kept in prefs.sqlite3, both through its own calls and by looking at the
 * file over a separate SQLite connection. Open works in an existing folder; a file it cannot use
 * is renamed with a .corrupt- suffix and the date, and an empty store takes its place. New values
 * land in the write-ahead log first and reach the main file on Flush or when the last connection
 * closes, which is why some tests examine the -wal file beside it. Reads fall back to the caller's
 * default, and writes report success or failure.
 */
#include "engine/storage/PreferencesStore.h"

#include "engine/core/LocalClock.h"
#include "engine/core/Time.h"

#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vb {

namespace fs = std::filesystem;

namespace {

class PreferencesStoreTest : public ::testing::Test {
protected:
    fs::path StoreFile() const { return _dir.Path() / "prefs.sqlite3"; }

    // Runs SQL on the file through a connection of its own, as another program would.
    std::string RawQuery(const std::string& sql) const {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(StoreFile().c_str(), &db), SQLITE_OK);
        std::string result;
        // The callback runs once per row and appends the first column with nothing between rows,
        // so queries here should yield a single value, such as "9" for the count of the sample
        // rows. Returning 0 tells SQLite to go on with the next row.
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] != nullptr ? values[0] : "NULL";
                return 0;
            },
            &result, nullptr);
        sqlite3_close(db);
        return result;
    }

    // Matches the marker anywhere in the name, so a log file moved along with a store would be
    // listed too. Sorting gives a fixed order.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(_dir.Path())) {
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
                found.push_back(entry.path());
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    TempDir _dir;
    LogCapture _log;
};

// Keys and values at the edges: both ends of int, a stored 0 that must differ from an absent key,
// an empty key, quotes and SQL text, and bytes outside ASCII. The keys must stay distinct, since a
// test compares the number of rows with the size of this list.
const std::vector<std::pair<std::string, int>> SAMPLE_VALUES = {
    {"curenDoll", 3},
    {"zero", 0},
    {"negative", -7},
    {"max", INT_MAX},
    {"min", INT_MIN},
    {"", 11},
    {"it's \"quoted\"'); DROP TABLE prefs; --", 5},
    {"name with spaces/and.dots", 8},
    {"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87", 9},
};

TEST_F(PreferencesStoreTest, GetSetHasDeleteRoundTrip) {
    PreferencesStore store;
    ASSERT_TRUE(store.Open(_dir.Path()));
    // Asking with a default must not create the key, which the next line confirms.
    EXPECT_EQ(store.GetInt("absent", 42), 42);
    EXPECT_FALSE(store.HasKey("absent"));

    for (const auto& [key, value] : SAMPLE_VALUES) EXPECT_TRUE(store.SetInt(key, value)) << key;
    for (const auto& [key, value] : SAMPLE_VALUES) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        // 12345 is not among the samples, so a lost value cannot pass for a stored one.
        EXPECT_EQ(store.GetInt(key, 12345), value) << key;
    }
    // A key that looks like SQL stays a key: the table is still there and holds every row.
    EXPECT_EQ(RawQuery("SELECT count(*) FROM prefs"), std::to_string(SAMPLE_VALUES.size()));

    EXPECT_TRUE(store.SetInt("curenDoll", 4));
    EXPECT_EQ(store.GetInt("curenDoll", 0), 4);

    EXPECT_TRUE(store.DeleteKey("curenDoll"));
    EXPECT_FALSE(store.HasKey("curenDoll"));
    EXPECT_EQ(store.GetInt("curenDoll", -1), -1);
    EXPECT_EQ(store.GetInt("zero", -1), 0) << "deleting one key leaves the others";
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store.DeleteKey("never-there"));

    EXPECT_TRUE(store.DeleteAll());
    for (const auto& [key, value] : SAMPLE_VALUES) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_EQ(store.GetInt(key, 77), 77) << key;
    }
    EXPECT_TRUE(store.SetInt("after", 1)) << "the store works after DeleteAll";
    EXPECT_EQ(store.GetInt("after", 0), 1);
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(PreferencesStoreTest, ReopenedStoreHoldsTheValuesInTheAgreedFormat) {
    {
        // The inner scope destroys this store and so closes the file; the second store has to get
        // its values from disk.
        PreferencesStore store;
        ASSERT_TRUE(store.Open(_dir.Path()));
        for (const auto& [key, value] : SAMPLE_VALUES) ASSERT_TRUE(store.SetInt(key, value));
        ASSERT_TRUE(store.DeleteKey("zero"));
    }
    PreferencesStore store;
    ASSERT_TRUE(store.Open(_dir.Path()));
    for (const auto& [key, value] : SAMPLE_VALUES) {
        EXPECT_EQ(store.GetInt(key, 12345), key == "zero" ? 12345 : value) << key;
    }
    // Closed first, so that the raw connection is the only one on the file when the format is
    // examined.
    store.Close();

    // Write-ahead mode is recorded in the database file, so a new connection reports it without
    // setting it.
    EXPECT_EQ(RawQuery("PRAGMA journal_mode"), "wal");
    // SQLite keeps the text of the CREATE statement, so even a change of spacing in the store's
    // SQL would show up here.
    EXPECT_EQ(RawQuery("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
    EXPECT_EQ(RawQuery("SELECT value FROM prefs WHERE key = 'curenDoll'"), "3");
    struct stat info {};
    ASSERT_EQ(::stat(StoreFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PreferencesStoreTest, ValuesSetByAProcessKilledRightAfterwardsAreKept) {
    // A separate process is needed because SIGKILL runs no destructors: the store gets no chance
    // to close and fold its log into the main file.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PreferencesStore store;
        // _exit skips the destructors and test teardown in the child, which would otherwise remove
        // the folder the parent still needs. Each step has its own code, so the parent's message
        // tells how far the child came.
        if (!store.Open(_dir.Path())) ::_exit(10);
        for (int i = 0; i < 20; ++i) {
            if (!store.SetInt("key" + std::to_string(i), i * 3)) ::_exit(11);
        }
        if (!store.SetInt("last", 99)) ::_exit(12);
        ::kill(::getpid(), SIGKILL);
        ::_exit(13);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Proves that the child got as far as the kill. Had a write failed with code 11, Linux would
    // give the status 11 * 256 = 2816 instead.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "child ended with status " << status;
    // Nothing was folded into the main file: the values are only in the log the child left.
    fs::path wal = StoreFile();
    // += extends the file name itself, giving prefs.sqlite3-wal, where / would add a path
    // component.
    wal += "-wal";
    ASSERT_TRUE(fs::exists(wal));
    EXPECT_GT(fs::file_size(wal), 0u);

    PreferencesStore store;
    // Opening the database makes SQLite recover the committed changes from the log that was left
    // behind.
    ASSERT_TRUE(store.Open(_dir.Path()));
    EXPECT_EQ(store.GetInt("last", -1), 99);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(store.GetInt("key" + std::to_string(i), -1), i * 3);
    EXPECT_TRUE(AsideFiles().empty()) << "a killed writer does not make the store look corrupt";
}

TEST_F(PreferencesStoreTest, FlushMovesTheLogIntoTheMainFile) {
    PreferencesStore store;
    ASSERT_TRUE(store.Open(_dir.Path()));
    ASSERT_TRUE(store.SetInt("a", 1));
    fs::path wal = StoreFile();
    wal += "-wal";
    ASSERT_GT(fs::file_size(wal), 0u);
    EXPECT_TRUE(store.Flush());
    // A size of 0 calls for a checkpoint that truncates the log; the other kinds can copy
    // everything and still leave the file at its old size.
    EXPECT_EQ(fs::file_size(wal), 0u);
    EXPECT_EQ(store.GetInt("a", 0), 1);
}

TEST_F(PreferencesStoreTest, StoredValuesThatAreNotIntegersReadAsTheDefault) {
    {
        PreferencesStore store;
        ASSERT_TRUE(store.Open(_dir.Path()));
    }
    // 4294967296 is 2^32: SQLite stores it, but it does not fit an int, and cutting it to 32 bits
    // would give 0. 'abc' and 1.5 keep their own types because an INTEGER column converts only
    // what it can without loss.
    RawQuery(
        "INSERT INTO prefs VALUES('big', 4294967296), ('text', 'abc'), ('real', 1.5), "
        "('fine', -2)");
    PreferencesStore store;
    ASSERT_TRUE(store.Open(_dir.Path()));
    EXPECT_EQ(store.GetInt("big", 7), 7);
    EXPECT_EQ(store.GetInt("text", 7), 7);
    EXPECT_EQ(store.GetInt("real", 7), 7);
    // This row came from the same INSERT, so reading it shows that the defaults above are not due
    // to missing rows.
    EXPECT_EQ(store.GetInt("fine", 7), -2);
}

// Writes a proper store with enough rows to span several pages, then closes it.
void WriteFullStore(const fs::path& folder) {
    PreferencesStore store;
    ASSERT_TRUE(store.Open(folder));
    // The keys have at least 42 bytes, so 400 of them take 16800 bytes or more, over four pages of
    // 4096.
    for (int i = 0; i < 400; ++i) {
        ASSERT_TRUE(
            store.SetInt("a fairly long key so the rows need pages " + std::to_string(i), i));
    }
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// One way to spoil a store. The folder is for cases that first build a proper store there, the
// file is what gets damaged. A plain function pointer is enough because the lambdas capture
// nothing.
struct DamageCase {
    const char* name;
    void (*damage)(const fs::path& folder, const fs::path& file);
};

const DamageCase DAMAGE_CASES[] = {
    {"garbage bytes",
     [](const fs::path&, const fs::path& file) {
         std::string garbage;
         // A fixed formula gives the same bytes on each run, starting 0, 138, 25, which is not how
         // an SQLite file begins.
         for (int i = 0; i < 9000; ++i) garbage += static_cast<char>((i * 7919) % 251);
         WriteBytes(file, garbage);
         // A log beside the file lets the test see whether it is moved along with its store.
         WriteBytes(fs::path(file.string() + "-wal"), "not a log either");
     }},
    {"text file",
     [](const fs::path&, const fs::path& file) { WriteBytes(file, "{\"isMusic\": 1}\n"); }},
    {"database truncated to half",
     [](const fs::path& folder, const fs::path& file) {
         // The helper closes its store, so the rows are in the main file and halving it really
         // loses pages.
         WriteFullStore(folder);
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"database truncated inside its header page",
     [](const fs::path& folder, const fs::path& file) {
         WriteFullStore(folder);
         // 1000 bytes keep the 100-byte database header but not the whole first page.
         fs::resize_file(file, 1000);
     }},
    {"pages overwritten",
     [](const fs::path& folder, const fs::path& file) {
         WriteFullStore(folder);
         std::string bytes = ReadBytes(file);
         // Starting at 4096 spares the first page, which holds the header and the schema. The file
         // still looks like a database, and the damage shows only when later pages are read.
         for (std::size_t i = 4096; i < bytes.size(); i += 3) bytes[i] = '\x5a';
         WriteBytes(file, bytes);
     }},
    {"table of another shape",
     [](const fs::path&, const fs::path& file) {
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         // This is a sound database. What makes it unusable is the lack of the key and value
         // columns.
         sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, amount REAL)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
};

TEST_F(PreferencesStoreTest, UnreadableStoreIsMovedAsideWithTheDateAndReplaced) {
    // Eight digits of date, six of time and an optional number, as in
    // prefs.sqlite3.corrupt-20260101-100000.
    const std::regex asideName(R"(prefs\.sqlite3\.corrupt-20\d{6}-\d{6}(-\d+)?)");
    for (const DamageCase& damage : DAMAGE_CASES) {
        SCOPED_TRACE(damage.name);
        // A folder for each case, so that kept copies from earlier cases do not count towards the
        // single one expected below.
        TempDir dir;
        fs::path file = dir.Path() / "prefs.sqlite3";
        damage.damage(dir.Path(), file);
        // Taken before Open, which moves the file away.
        std::string damagedBytes = ReadBytes(file);
        // Drops the lines of the previous case and of building this one, so the count of 1 below
        // is about Open alone.
        _log.Clear();

        PreferencesStore store;
        ASSERT_TRUE(store.Open(dir.Path()));
        ASSERT_EQ(_log.Lines().size(), 1u);
        EXPECT_NE(_log.Lines()[0].find(file.string() + ": cannot be read"), std::string::npos)
            << _log.Lines()[0];
        EXPECT_NE(_log.Lines()[0].find("moved aside to prefs.sqlite3.corrupt-"), std::string::npos)
            << _log.Lines()[0];

        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            std::string name = entry.path().filename().string();
            // Log and shared-memory files that moved along belong to the same copy and are not
            // counted as copies.
            if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") &&
                !name.ends_with("-shm")) {
                aside.push_back(entry.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(std::regex_match(aside[0].filename().string(), asideName))
            << aside[0].filename();
        // Compared inside EXPECT_TRUE so that a failure does not print thousands of binary bytes.
        EXPECT_TRUE(ReadBytes(aside[0]) == damagedBytes) << "the old file is kept as it was";
        // SQLite pairs a log with its database by name, so the log has to follow the kept copy
        // under the matching name and not stay beside the fresh store.
        if (std::string(damage.name) == "garbage bytes") {
            EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), "not a log either");
        }

        // Cases built with WriteFullStore once held this key, so its absence shows that the new
        // store started empty.
        EXPECT_FALSE(store.HasKey("a fairly long key so the rows need pages 1"));
        EXPECT_TRUE(store.SetInt("fresh", 1));
        store.Close();
        PreferencesStore reopened;
        ASSERT_TRUE(reopened.Open(dir.Path()));
        EXPECT_EQ(reopened.GetInt("fresh", 0), 1);
        EXPECT_EQ(_log.Lines().size(), 1u) << "the fresh store opens without complaint";
    }
}

TEST_F(PreferencesStoreTest, TwoBreakdownsInOneSecondKeepBothCopies) {
    // The store of the first round is destroyed at the end of the loop body, so the second round
    // overwrites a file that is no longer open.
    for (int round = 0; round < 2; ++round) {
        WriteBytes(StoreFile(), "garbage " + std::to_string(round));
        PreferencesStore store;
        ASSERT_TRUE(store.Open(_dir.Path()));
    }
    std::vector<fs::path> aside = AsideFiles();
    std::vector<std::string> contents;
    for (const fs::path& path : aside) contents.push_back(ReadBytes(path));
    // Sorted by content, so the test does not depend on how the two names compare.
    std::sort(contents.begin(), contents.end());
    // Both copies exist even when the clock did not move on between them.
    EXPECT_EQ(contents, (std::vector<std::string>{"garbage 0", "garbage 1"}));
}

TEST_F(PreferencesStoreTest, StoreInAMissingFolderFailsWithALogLine) {
    PreferencesStore store;
    // Open does not create the folder. The store stays closed afterwards: reads give the default
    // and writes return false.
    EXPECT_FALSE(store.Open(_dir.Path() / "missing"));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(store.GetInt("a", 5), 5);
    EXPECT_FALSE(store.SetInt("a", 1));
    ASSERT_FALSE(_log.Lines().empty());
    EXPECT_NE(_log.Lines()[0].find("missing/prefs.sqlite3"), std::string::npos) << _log.Lines()[0];
    EXPECT_FALSE(fs::exists(_dir.Path() / "missing"));
}

TEST_F(PreferencesStoreTest, KeptCopyOfAFixedCalendarRunIsNamedByThatCalendar) {
    Time::Reset();
    LocalClock::UseFixedStart(1767261600);  // 2026-01-01 10:00:00 UTC
    WriteBytes(StoreFile(), "garbage");
    PreferencesStore store;
    const bool opened = store.Open(_dir.Path());
    // Put back before the assertions, because a failing ASSERT returns at once and would leave the
    // fixed calendar in force for later tests.
    LocalClock::UseSystemClock();
    ASSERT_TRUE(opened);
    std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The time part is the UTC reading of the start value, 10:00:00, with no offset for a local
    // time zone.
    EXPECT_EQ(aside[0].filename().string(), "prefs.sqlite3.corrupt-20260101-100000");
}

}  // namespace

}  // namespace vb
