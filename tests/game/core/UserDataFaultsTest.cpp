/*
 * Puts saved progress into a damaged, refused, unwritable or half-finished state and checks what
 * the next start keeps, resets or reports. Most cases follow one path: Install writes a store of
 * counters and a play file of choices, the case spoils one of them or makes file steps fail, and
 * Start builds a new engine and loads again. Store and play file are separate, so a loss in one is
 * judged by what the other still gives. The data folder, log sink, fault hook and open store are
 * reached through static calls and outlive a test unless the fixture clears them.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "game/core/Configs.h"
#include "game/core/UserData.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/NoFileOverride.h"
#include "support/ToldMessages.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/harness/CrashVfs.h"

namespace vb::test {

namespace fs = std::filesystem;

namespace {

// Position matters: Install saves entry s into slot s, and the tests compare the loaded list in
// this order. All three differ, so a swapped or doubled slot shows.
const std::vector<SelectItemData> CHOICES = {{2, 0}, {1, 3}, {0, 1}};
const char* const STORE = "prefs.sqlite3";

// A file that cannot be opened gives an empty string, the same as an empty file. A test that
// compares contents must therefore make the file readable first.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. The unnamed stream is closed at the end of the statement, so
// the bytes are there for the next reader when this returns.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// A player who has been here before: a store with her counters and a play file with her
// choices, then whatever the case does to them, then the next start.
class UserDataFaultsTest : public EngineFixture {
protected:
    // The data folder has to point at the temporary one before a test first opens the store or
    // asks for UserData.
    UserDataFaultsTest() {
        AppPaths::SetDataDir(dir.Path().string());
        Log::SetSink([this](std::string_view line) { logs.emplace_back(line); });
    }
    // Hooks go first: a fault hook may hold references to locals of a test that has already ended,
    // and the sink writes to logs, which is destroyed right after this body. The owner's rights
    // are added back before dir, the first member and so the last destroyed, goes away.
    ~UserDataFaultsTest() override {
        AtomicFile::SetFaultHook({});
        Log::SetSink({});
        Prefs::Close();
        fs::permissions(dir.Path(), fs::perms::owner_all, fs::perm_options::add);
        AppPaths::SetDataDir("");
    }
    fs::path PlayFile() const { return dir.Path() / "UserData/PlayData.json"; }
    // Leaves a finished earlier run behind: three choices, latest step 5, doll 1, the store
    // closed. A failed ASSERT here ends only Install, not the test that called it.
    void Install() {
        ASSERT_TRUE(Prefs::Open(dir.Path()));
        UserData& data = *UserData::Instance();
        for (int s = 0; s < static_cast<int>(CHOICES.size()); ++s) data.SavePlayData(CHOICES[s], s);
        UserData::SetLatestStep(5);
        UserData::SetCurrentDoll(1);
        engine.reset();
        engine = std::make_unique<Engine>();
        Prefs::Close();
        // Read last, once all saves are done, so it is the byte-for-byte baseline for every "left
        // as it was" check.
        savedPlayFile = ReadFile(PlayFile());
    }
    // The next run: a new engine, the store opened again.
    UserData& Start() {
        engine.reset();
        engine = std::make_unique<Engine>();
        // Listening starts on the new engine before the store is opened, so a message told while
        // opening or loading is counted too.
        told.Listen();
        // Opening must succeed even over a damaged or read-only store, since play is meant to go
        // on. It is an EXPECT because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(Prefs::Open(dir.Path()));
        return *UserData::Instance();
    }
    // Looks for a part of a line among all lines since the fixture was built. The list is never
    // emptied, so a line logged during Install would match as well.
    bool Logged(const std::string& part) const {
        for (const std::string& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // Matches by prefix, so "PlayData.json.bad" also finds "PlayData.json.bad-2". Directory order
    // is unspecified, hence the sort before tests compare whole lists. A missing UserData folder
    // throws.
    std::vector<std::string> Kept(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(PlayFile().parent_path())) {
            std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    int Toasts() const { return told.Count(); }

    TempDir dir;
    ToldMessages told;
    std::vector<std::string> logs;
    std::string savedPlayFile;
};

// ---- The store is lost, damaged or read-only: the choices survive ---------------------------

struct StoreCase {
    const char* name;
    // A plain function pointer, so the lambdas in the case list must capture nothing; all they get
    // is the path of the store.
    void (*damage)(const fs::path& store);
    bool countersKept;  // a sound store that only cannot be written still gives its values
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes. The
// other case types below have one for the same reason.
void PrintTo(const StoreCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedStoreTest : public UserDataFaultsTest,
                         public ::testing::WithParamInterface<StoreCase> {};

// The store is spoiled while closed, between the two runs. The play file is untouched, so it must
// come back with the same choices and the same bytes, and must not be set aside as bad just
// because the counters are gone.
TEST_P(DamagedStoreTest, ThePlayFileAndTheChoicesSurvive) {
    Install();
    fs::path store = dir.Path() / STORE;
    GetParam().damage(store);
    std::optional<NoFileOverride> unprivileged;
    // Only the read-only case needs this: file modes do not hold back a process with root's
    // rights. The optional keeps it in force to the end of the test.
    if (GetParam().countersKept) unprivileged.emplace();
    // Taken after the damage and before the start. The other cases have no use for it, and their
    // store may be missing or a directory.
    std::string storeBefore = GetParam().countersKept ? ReadFile(store) : "";

    UserData& data = Start();
    EXPECT_EQ(data.ListPlayData(), CHOICES);
    EXPECT_EQ(ReadFile(PlayFile()), savedPlayFile);
    EXPECT_TRUE(Kept("PlayData.json.bad").empty());
    if (GetParam().countersKept) {
        EXPECT_EQ(UserData::LatestStep(), 5);
        EXPECT_EQ(UserData::CurrentDoll(), 1);
        EXPECT_FALSE(Prefs::IsPersistent());
        EXPECT_TRUE(Logged("playing on from memory"));
        // Closed before the comparison, so that a write made on closing would show up too.
        Prefs::Close();
        EXPECT_EQ(ReadFile(store), storeBefore) << "nothing is written over a read-only store";
    } else {
        EXPECT_TRUE(Logged("the choices are kept")) << "the lost store is reported";
    }
}

// The cases fail at different depths. Garbage is no database at all; an empty file is a valid
// SQLite database without tables; WrongSchema has the right table with the wrong columns; NoTable
// has only a foreign table; a directory cannot be opened as a file. Missing differs from a first
// start only by the play file that is still there.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStoreTest,
    ::testing::Values(
        StoreCase{"Garbage", [](const fs::path& s) { WriteFile(s, std::string(5000, 'x')); },
                  false},
        StoreCase{"Empty", [](const fs::path& s) { WriteFile(s, ""); }, false},
        StoreCase{"Missing", [](const fs::path& s) { fs::remove(s); }, false},
        StoreCase{"WrongSchema",
                  [](const fs::path& s) {
                      // The good store has to go first: SQLite would otherwise open it, and a
                      // CREATE TABLE for a table that already exists fails and leaves the good one
                      // in place.
                      fs::remove(s);
                      sqlite3* db = nullptr;
                      sqlite3_open(s.c_str(), &db);
                      sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, amount REAL)", nullptr,
                                   nullptr, nullptr);
                      sqlite3_close(db);
                  },
                  false},
        StoreCase{"NoTable",
                  [](const fs::path& s) {
                      fs::remove(s);
                      sqlite3* db = nullptr;
                      sqlite3_open(s.c_str(), &db);
                      sqlite3_exec(db, "CREATE TABLE other(a)", nullptr, nullptr, nullptr);
                      sqlite3_close(db);
                  },
                  false},
        StoreCase{"Directory",
                  [](const fs::path& s) {
                      fs::remove(s);
                      fs::create_directory(s);
                  },
                  false},
        StoreCase{"ReadOnly", [](const fs::path& s) { fs::permissions(s, fs::perms::owner_read); },
                  true}),
    CaseNamed());

TEST_F(UserDataFaultsTest, OnlyATrueFirstStartWipes) {
    // No store and no play file: the fresh-install reset runs and writes an empty list.
    UserData& data = Start();
    EXPECT_TRUE(data.ListPlayData().empty());
    EXPECT_EQ(ReadFile(PlayFile()), R"({"Data":[]})");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt(Configs::IsClearData, -1), 0);
}

// ---- Stopped between the photo that finishes a doll and leaving her check-out --------------

struct FinishedDollCase {
    const char* name;
    int note;      // the finished doll the store notes
    int current;   // curenDoll as the stop left it
    int unlocked;  // dollUnlocked as the stop left it
    // In the cases below a note matches when the current doll is the noted one or the one right
    // after it.
    bool acted;    // the note matches: the next doll begins afresh
};

void PrintTo(const FinishedDollCase& c, std::ostream* out) {
    *out << c.name;
}

class FinishedDollTest : public UserDataFaultsTest,
                         public ::testing::WithParamInterface<FinishedDollCase> {};

// Without the note the next doll opened on her check-out in the finished doll's clothes.
TEST_P(FinishedDollTest, TheNextDollBeginsAfreshOnlyWhenTheNoteMatches) {
    const FinishedDollCase& c = GetParam();
    Install();
    // Install leaves the store closed, so it is opened again to plant the state of the interrupted
    // run. Step 27 is there to be seen either reset to 0 or kept.
    ASSERT_TRUE(Prefs::Open(dir.Path()));
    Prefs::SetInt(Configs::FINISHED_DOLL, c.note);
    UserData::SetCurrentDoll(c.current);
    UserData::SetDollUnlocked(c.unlocked);
    UserData::SetLatestStep(27);
    Prefs::Close();

    UserData& data = Start();
    // The note goes whether or not it was acted on, so a later start cannot act on it again.
    EXPECT_FALSE(Prefs::HasKey(Configs::FINISHED_DOLL));
    if (c.acted) {
        EXPECT_EQ(UserData::CurrentDoll(), c.note + 1);
        // Unlocking never goes back. In the replay case note 0 gives max(5, 1) = 5, while a stop
        // right after note 1 gives max(1, 2) = 2.
        EXPECT_EQ(UserData::DollUnlocked(), std::max(c.unlocked, c.note + 1));
        EXPECT_EQ(UserData::CurrentStep(), 0);
        EXPECT_EQ(UserData::LatestStep(), 0);
        EXPECT_TRUE(data.ListPlayData().empty());
        EXPECT_EQ(ReadFile(PlayFile()), R"({"Data":[]})");
    } else {
        EXPECT_EQ(UserData::CurrentDoll(), c.current);
        // Only the latest step was set to 27; the new run is expected to resume its current step
        // from it.
        EXPECT_EQ(UserData::CurrentStep(), 27);
        EXPECT_EQ(data.ListPlayData(), CHOICES);
        EXPECT_EQ(ReadFile(PlayFile()), savedPlayFile);
    }
}

// The first three are successive stops for doll 1: noted, moved on to doll 2, and doll 2 unlocked;
// all must end at doll 2 with 2 unlocked. Note 4 is far from current doll 1 and is ignored.
// INT_MAX has no next doll, as adding 1 would overflow an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinishedDollTest,
    ::testing::Values(FinishedDollCase{"StoppedAfterTheNote", 1, 1, 1, true},
                      FinishedDollCase{"StoppedAfterTheNextDoll", 1, 2, 1, true},
                      FinishedDollCase{"StoppedOnTheCheckOut", 1, 2, 2, true},
                      FinishedDollCase{"ReplayOfAnEarlierDoll", 0, 1, 5, true},
                      FinishedDollCase{"NoteOfAnotherDoll", 4, 1, 5, false},
                      FinishedDollCase{"NoteOutOfRange", INT_MAX, 1, 5, false}),
    CaseNamed());

// ---- Play files that are not what the game wrote ---------------------------------------------

struct PlayFileCase {
    const char* name;
    std::string text;
};

void PrintTo(const PlayFileCase& c, std::ostream* out) {
    *out << c.name;
}

// Nested(2) gives "[[]]". The brackets always balance, so the text is well-formed JSON and only
// its depth can get it refused.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

class RefusedPlayFileTest : public UserDataFaultsTest,
                            public ::testing::WithParamInterface<PlayFileCase> {};

TEST_P(RefusedPlayFileTest, IsKeptAsideAndTheGameStartsEmpty) {
    Install();
    WriteFile(PlayFile(), GetParam().text);
    UserData& data = Start();
    EXPECT_TRUE(data.ListPlayData().empty());
    EXPECT_EQ(ReadFile(PlayFile()), R"({"Data":[]})");
    EXPECT_EQ(ReadFile(PlayFile().string() + ".bad"), GetParam().text);
}

// Each number lies just outside the int range and would turn into a believable value if cut to 32
// bits: 4294967297 is 2^32 + 1 and would become 1, and -2147483649 would become 2147483647. The
// last case hides its depth under an extra key of an otherwise good item, so an unknown key does
// not excuse it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPlayFileTest,
    ::testing::Values(PlayFileCase{"IndexPast32Bits",
                                   R"({"Data":[{"SelectIndex":4294967297,"SelectVariable":0}]})"},
                      PlayFileCase{"IndexBelow32Bits",
                                   R"({"Data":[{"SelectIndex":-2147483649,"SelectVariable":0}]})"},
                      PlayFileCase{"VariantPast32Bits",
                                   R"({"Data":[{"SelectIndex":1,"SelectVariable":2147483648}]})"},
                      PlayFileCase{"NestedDeep", R"({"Data":)" + Nested(100000) + "}"},
                      PlayFileCase{"DataNestedDeep",
                                   R"({"Data":[{"SelectIndex":1,"SelectVariable":0,"x":)" +
                                       Nested(5000) + "}]}"}),
    CaseNamed());

// The other side of the range check: INT_MAX and INT_MIN themselves are accepted, so the limit
// must not be off by one.
TEST_F(UserDataFaultsTest, TheLargest32BitValuesStillRead) {
    std::vector<SelectItemData> read;
    ASSERT_TRUE(UserData::Parse(
        R"({"Data":[{"SelectIndex":2147483647,"SelectVariable":-2147483648}]})", read));
    EXPECT_EQ(read, (std::vector<SelectItemData>{{INT_MAX, INT_MIN}}));
}

struct SpecialFileCase {
    const char* name;
    // Called with the play file already removed, so the path is free for a pipe, link or
    // directory.
    void (*make)(const fs::path& file);
};

void PrintTo(const SpecialFileCase& c, std::ostream* out) {
    *out << c.name;
}

class SpecialPlayFileTest : public UserDataFaultsTest,
                            public ::testing::WithParamInterface<SpecialFileCase> {};

TEST_P(SpecialPlayFileTest, IsRefusedWithoutWaitingAndKeptAside) {
    Install();
    fs::remove(PlayFile());
    GetParam().make(PlayFile());
    UserData& data = Start();  // a FIFO would block here for ever; /dev/zero would never end
    EXPECT_TRUE(data.ListPlayData().empty());
    EXPECT_EQ(ReadFile(PlayFile()), R"({"Data":[]})");
    // Exactly one copy, under the plain name: the thing itself was moved aside, whatever kind of
    // file it is.
    EXPECT_EQ(Kept("PlayData.json.bad"), std::vector<std::string>{"PlayData.json.bad"});
    EXPECT_TRUE(Logged("kept as PlayData.json.bad"));
}

// ASSERT_EQ works inside the Fifo lambda because it returns void, but a failure there leaves only
// the lambda and the test goes on.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialPlayFileTest,
    ::testing::Values(
        SpecialFileCase{"Fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        SpecialFileCase{"LinkToDevZero",
                        [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        SpecialFileCase{"HundredMegabytes",
                        [](const fs::path& f) {
                            // resize_file needs an existing file. The rest, up to 104857600 bytes,
                            // reads as zeros.
                            WriteFile(f, "{");
                            fs::resize_file(f, 100u << 20);  // sparse: no time, no disk
                        }},
        SpecialFileCase{"Directory", [](const fs::path& f) { fs::create_directory(f); }}),
    CaseNamed());

// Each Start sets the bad text aside and writes an empty list, which the next round overwrites
// with new bad text. The first copy has no number and counting goes on from 2, so no earlier copy
// is replaced.
TEST_F(UserDataFaultsTest, EveryBadCopyIsKeptUnderItsOwnNumber) {
    Install();
    for (const char* text : {"first bad", "second bad", "third bad"}) {
        WriteFile(PlayFile(), text);
        Start();
    }
    EXPECT_EQ(Kept("PlayData.json.bad"),
              (std::vector<std::string>{"PlayData.json.bad", "PlayData.json.bad-2",
                                        "PlayData.json.bad-3"}));
    EXPECT_EQ(ReadFile(PlayFile().string() + ".bad"), "first bad");
    EXPECT_EQ(ReadFile(PlayFile().string() + ".bad-3"), "third bad");
}

TEST_F(UserDataFaultsTest, AnUnreadablePlayFileIsNeverOverwrittenAtStart) {
    Install();
    // A failing disk: the file is there but reading it fails.
    AtomicFile::SetFaultHook([](AtomicFile::Step step, const fs::path& path) {
        // Returning 0 lets a step go ahead and an errno value makes it fail. Only reads of the
        // play file itself fail; all other files and steps work as usual.
        return step == AtomicFile::Step::READ && path.filename() == "PlayData.json" ? EIO : 0;
    });
    UserData& data = Start();
    // Taken off before the save further down, which has to reach the disk. The ReadFile checks do
    // not go through AtomicFile and would not meet the hook.
    AtomicFile::SetFaultHook({});
    EXPECT_TRUE(data.ListPlayData().empty());
    EXPECT_EQ(ReadFile(PlayFile()), savedPlayFile) << "left exactly as it was";
    // Unlike a refused file, one that could not be read has not been judged bad, so the start
    // neither moves nor replaces it.
    EXPECT_TRUE(Kept("PlayData.json.bad").empty());

    // The first choice of this run keeps the old file before writing the new one.
    data.SavePlayData({4, 0}, 0);
    EXPECT_EQ(ReadFile(PlayFile().string() + ".bad"), savedPlayFile);
    // The run began with an empty list, so the new file holds this one choice and none of the old
    // ones; those live on in the .bad copy.
    EXPECT_EQ(ReadFile(PlayFile()), R"({"Data":[{"SelectIndex":4,"SelectVariable":0}]})");
}

TEST_F(UserDataFaultsTest, APlayFileWithoutPermissionIsLeftAlone) {
    Install();
    fs::permissions(PlayFile(), fs::perms::none);
    NoFileOverride unprivileged;
    UserData& data = Start();
    EXPECT_TRUE(data.ListPlayData().empty());
    // The override guard is still in force, so the owner needs the read bit back. Without it
    // ReadFile would return an empty string and the comparison would fail.
    fs::permissions(PlayFile(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(PlayFile()), savedPlayFile);
}

// ---- Links out of the data folder -------------------------------------------------------------

TEST_F(UserDataFaultsTest, ALinkedUserDataFolderIsNotWrittenThrough) {
    TempDir outside;
    // The link must stand before the first save, when the folder would otherwise be made. For that
    // reason this test skips Install, which would create a real UserData folder.
    fs::create_symlink(outside.Path(), dir.Path() / "UserData");
    ASSERT_TRUE(Prefs::Open(dir.Path()));
    UserData& data = *UserData::Instance();
    data.SavePlayData({1, 0}, 0);
    EXPECT_TRUE(fs::is_empty(outside.Path())) << "nothing lands outside the data folder";
    EXPECT_TRUE(Logged("You have no memory when create UserData folder"));
    EXPECT_EQ(Toasts(), 1);
}

// ---- A full disk, a read-only folder, a failing write or flush ------------------------------

struct IoFaultCase {
    const char* name;
    AtomicFile::Step step;
    int error;
};

void PrintTo(const IoFaultCase& c, std::ostream* out) {
    *out << c.name;
}

class IoFaultTest : public UserDataFaultsTest, public ::testing::WithParamInterface<IoFaultCase> {};

// The saves fail on disk but still change the list in memory: slots 0 and 1 become {7, 1} and {8,
// 1}. The last save therefore writes all three slots although only slot 2 is new.
TEST_P(IoFaultTest, OneToastTheOldFileIntactAndNoRetry) {
    Install();
    UserData& data = Start();
    int calls = 0;
    AtomicFile::SetFaultHook([&calls](AtomicFile::Step step, const fs::path&) {
        // Steps other than the chosen one pass, so calls counts just the attempts that reached the
        // failing step.
        if (step != GetParam().step) return 0;
        ++calls;
        return GetParam().error;
    });
    data.SavePlayData({7, 1}, 0);
    data.SavePlayData({8, 1}, 1);
    EXPECT_EQ(Toasts(), 1) << "one toast, however many saves fail";
    EXPECT_EQ(calls, 2) << "each save meets the fault once: nothing is retried";
    EXPECT_EQ(ReadFile(PlayFile()), savedPlayFile);
    // A save that fails after making its temporary file has to remove it again.
    EXPECT_FALSE(fs::exists(AtomicFile::TemporaryPath(PlayFile())));

    // Once the disk is back, the next save writes the whole list from memory.
    AtomicFile::SetFaultHook({});
    data.SavePlayData({9, 0}, 2);
    std::vector<SelectItemData> read;
    ASSERT_TRUE(UserData::Parse(ReadFile(PlayFile()), read));
    EXPECT_EQ(read, (std::vector<SelectItemData>{{7, 1}, {8, 1}, {9, 0}}));
}

// All these steps come before the new file has taken the old one's place, which is why the old
// file must be intact in every case. A failing folder flush has other results and its own test
// below.
INSTANTIATE_TEST_SUITE_P(
    Cases, IoFaultTest,
    ::testing::Values(IoFaultCase{"FullDisk", AtomicFile::Step::WRITE, ENOSPC},
                      IoFaultCase{"WriteError", AtomicFile::Step::WRITE, EIO},
                      IoFaultCase{"FlushError", AtomicFile::Step::SYNC, EIO},
                      IoFaultCase{"CloseError", AtomicFile::Step::CLOSE, EIO},
                      IoFaultCase{"RenameError", AtomicFile::Step::RENAME, EIO},
                      IoFaultCase{"ReadOnlyFolder", AtomicFile::Step::CREATE, EROFS}),
    CaseNamed());

// The folder flush comes after the rename: the new list is in place but may not survive a power
// cut. The player is told once, and the flush is not tried again on its own: the next save
// writes the whole list and flushes anew.
TEST_F(UserDataFaultsTest, AFailingFolderFlushToastsOnceAndTheNextSaveWritesTheWholeList) {
    Install();
    UserData& data = Start();
    int flushes = 0;
    AtomicFile::SetFaultHook([&flushes](AtomicFile::Step step, const fs::path&) {
        if (step != AtomicFile::Step::SYNC_FOLDER) return 0;
        ++flushes;
        return EIO;
    });
    data.SavePlayData({7, 1}, 0);
    data.SavePlayData({8, 1}, 1);
    EXPECT_EQ(Toasts(), 1);
    EXPECT_EQ(flushes, 2) << "one folder flush a save";
    std::vector<SelectItemData> read;
    ASSERT_TRUE(UserData::Parse(ReadFile(PlayFile()), read)) << "a whole file, never a torn one";
    // Here the saves did land, unlike with a failure before the rename: slots 0 and 1 are new and
    // slot 2 is still the installed choice.
    EXPECT_EQ(read, (std::vector<SelectItemData>{{7, 1}, {8, 1}, CHOICES[2]}));

    AtomicFile::SetFaultHook({});
    data.SavePlayData({9, 0}, 2);
    // Emptied so that the second result cannot be mixed with entries from the first read.
    read.clear();
    ASSERT_TRUE(UserData::Parse(ReadFile(PlayFile()), read));
    EXPECT_EQ(read, (std::vector<SelectItemData>{{7, 1}, {8, 1}, {9, 0}}));
}

// The store fills up in the middle of a doll: the finished step is not played again, the player
// hears of it once, and once there is room the next save writes the whole state.
TEST_F(UserDataFaultsTest, AStoreThatStopsTakingWritesMidPlayNeitherRedoesAStepNorLosesIt) {
    bool full = false;
    // SQLite picks its file layer when a database is opened, so this is installed before Install
    // opens the store. The hook reads full by reference: Install writes normally, and the test
    // later switches the fault on and off without reopening anything.
    ASSERT_TRUE(harness::CrashVfs::Install([&full](const std::string& point, const std::string&) {
        return full && point == "store write" ? SQLITE_FULL : SQLITE_OK;
    }));
    Install();
    UserData& data = Start();
    full = true;
    UserData::SetCurrentStep(6);
    UserData::SetLatestStep(6);
    data.SavePlayData({4, 1}, 3);
    UserData::SetCurrentStep(7);
    UserData::SetLatestStep(7);
    // The store refused this value, so it can only come from memory.
    EXPECT_EQ(UserData::CurrentStep(), 7) << "the step just finished is not offered again";
    EXPECT_EQ(Toasts(), 1);
    EXPECT_EQ(told.All()[0], "Insufficient Storage Available");

    full = false;
    data.SavePlayData({5, 0}, 4);
    // A store write once there is room. It sets only the background, yet the next start must find
    // step 7, so the values refused earlier have to be written along with it.
    UserData::SetCurrentBg(2);
    UserData& again = Start();
    EXPECT_EQ(UserData::LatestStep(), 7);
    EXPECT_EQ(UserData::CurrentStep(), 7);
    // Three installed choices, slot 3 saved while the store was full and slot 4 after it.
    EXPECT_EQ(again.ListPlayData().size(), 5u);
    (void)harness::CrashVfs::Install({});
}

// A data folder that cannot be written at start (a read-only folder or mount, no permission):
// the player's progress is read, the game plays from memory, says once that it cannot save,
// and nothing on disk changes.
TEST_F(UserDataFaultsTest, ADataFolderThatCannotBeWrittenAtStartIsReadAndLeftAsItIs) {
    Install();
    // Maps each regular file's path to its contents, so an added, removed or changed file makes
    // two snapshots differ. It has to list the folders, so it runs before their rights are cut and
    // after they are restored.
    auto snapshot = [this] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(dir.Path()))
            if (entry.is_regular_file()) files[entry.path().string()] = ReadFile(entry.path());
        return files;
    };
    const auto before = snapshot();
    // Read and execute without write: the folders can be entered and listed, but nothing in them
    // can be created, renamed or removed. The files keep their own modes.
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(dir.Path() / "UserData", fs::perms::owner_read | fs::perms::owner_exec);
    {
        NoFileOverride unprivileged;
        UserData& data = Start();
        EXPECT_TRUE(Prefs::IsReadOnly());
        EXPECT_EQ(UserData::LatestStep(), 5) << "the saved progress is read";
        EXPECT_EQ(UserData::CurrentDoll(), 1);
        EXPECT_EQ(data.ListPlayData(), CHOICES);
        Frames(2);
        data.SavePlayData({9, 9}, 0);
        UserData::SetLatestStep(8);
        EXPECT_EQ(UserData::LatestStep(), 8) << "play goes on from memory";
        Frames(2);
        // One message covers the whole run: the start, the refused choice and the refused step.
        EXPECT_EQ(Toasts(), 1);
        // EXPECT does not stop the test, so this guards the index when no message came.
        if (Toasts() == 1) {
            EXPECT_EQ(told.All()[0], UserData::CANNOT_SAVE_TOAST);
        }
        // Closed while the folders are still read-only, so a write on closing would meet the same
        // limits as the rest of the run.
        Prefs::Close();
    }
    fs::permissions(dir.Path(), fs::perms::owner_all);
    fs::permissions(dir.Path() / "UserData", fs::perms::owner_all);
    EXPECT_EQ(snapshot(), before) << "nothing is written, nothing is overwritten";
}

TEST_F(UserDataFaultsTest, AReadOnlyDataFolderPlaysOnWithOneToast) {
    Install();
    UserData& data = Start();
    // The folder loses its write right only after a good start, and only UserData does; the folder
    // with the store stays writable. The failure is thus first met by a save, not while loading.
    fs::permissions(dir.Path() / "UserData", fs::perms::owner_read | fs::perms::owner_exec);
    {
        NoFileOverride unprivileged;
        data.SavePlayData({5, 0}, 0);
        data.SavePlayData({6, 0}, 1);
    }
    fs::permissions(dir.Path() / "UserData", fs::perms::owner_all);
    EXPECT_EQ(Toasts(), 1);
    EXPECT_EQ(ReadFile(PlayFile()), savedPlayFile);
    EXPECT_EQ(data.ListPlayData()[0], (SelectItemData{5, 0})) << "the choice lives on in memory";
}

}  // namespace vb::test
