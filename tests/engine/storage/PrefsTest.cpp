/*
 * Follows the preferences through their states: in memory before Open or after a failed one, on
 * disk once open, and on disk with unsaved changes in memory while writes are refused. Prefs is
 * reached through static calls, so each test starts from what the last one left, and the fixture
 * closes it every time. Tests close and reopen the store to prove that a value came from the file.
 */
#include "engine/storage/Prefs.h"

#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempDir.h"

#include "tests/harness/CrashVfs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace vb {

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void TearDown() override { Prefs::Close(); }

    TempDir _dir;
    LogCapture _log;
};

TEST_F(PrefsTest, BeforeOpenValuesLiveInMemoryAndTheLogSaysSoOnce) {
    // Close makes the next early use log its notice again, and Clear then drops earlier lines so
    // that exactly one is expected.
    Prefs::Close();
    _log.Clear();
    EXPECT_EQ(Prefs::GetInt("isMusic", 1), 1);
    Prefs::SetInt("isMusic", 0);
    EXPECT_EQ(Prefs::GetInt("isMusic", 1), 0);
    EXPECT_TRUE(Prefs::HasKey("isMusic"));
    EXPECT_FALSE(Prefs::IsPersistent());
    ASSERT_EQ(_log.Lines().size(), 1u);
    EXPECT_NE(_log.Lines()[0].find("before Prefs::Open"), std::string::npos) << _log.Lines()[0];

    ASSERT_TRUE(Prefs::Open(_dir.Path()));
    EXPECT_TRUE(Prefs::IsPersistent());
    EXPECT_FALSE(Prefs::HasKey("isMusic")) << "values from before Open are not carried over";
    EXPECT_EQ(_log.Lines().size(), 1u);
}

TEST_F(PrefsTest, OpenedStoreKeepsValuesAcrossCloseAndOpen) {
    ASSERT_TRUE(Prefs::Open(_dir.Path()));
    Prefs::SetInt("curenDoll", 2);
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Prefs::Flush();
    Prefs::Close();

    _log.Clear();
    EXPECT_FALSE(Prefs::HasKey("curenDoll")) << "after Close the file is not used";
    EXPECT_EQ(_log.Lines().size(), 1u) << "and the log says so once again";

    ASSERT_TRUE(Prefs::Open(_dir.Path()));
    EXPECT_EQ(Prefs::GetInt("curenDoll"), 2);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    Prefs::DeleteAll();
    // The fallback of -1 shows that the key is gone; a surviving value would read 2.
    EXPECT_EQ(Prefs::GetInt("curenDoll", -1), -1);
}

TEST_F(PrefsTest, FailedOpenFallsBackToMemory) {
    _log.Clear();
    // This folder does not exist, and Open fails instead of creating it.
    EXPECT_FALSE(Prefs::Open(_dir.Path() / "missing"));
    EXPECT_FALSE(Prefs::IsPersistent());
    Prefs::SetInt("a", 4);
    EXPECT_EQ(Prefs::GetInt("a"), 4);
    EXPECT_FALSE(_log.Lines().empty());
}

// A disk that fills up in the middle of play, then has room again: what was set meanwhile is
// read back from memory (a finished step is never done again), the player is told once, and the
// first write that works saves it all.
TEST_F(PrefsTest, WritesAFullDiskRefusesAreReadBackAndSavedByTheNextWriteThatWorks) {
    bool full = false;
    // The hook holds full by reference, so flipping the flag fills or frees the disk. It goes in
    // before Open because SQLite ties a connection to its VFS when opening it.
    ASSERT_TRUE(harness::CrashVfs::Install([&full](const std::string& point, const std::string&) {
        return full && point == "store write" ? SQLITE_FULL : SQLITE_OK;
    }));
    ASSERT_TRUE(Prefs::Open(_dir.Path()));
    int told = 0;
    Prefs::SetSaveFailedHandler([&told] { ++told; });
    // These three reach the disk: one is later overwritten, one deleted and one left alone while
    // the disk is full.
    Prefs::SetInt("curenStep", 3);
    Prefs::SetInt("gone", 1);
    Prefs::SetInt("cleared", 1);

    full = true;
    Prefs::SetInt("curenStep", 4);
    Prefs::SetInt("latestStep", 4);
    Prefs::DeleteKey("gone");
    EXPECT_EQ(Prefs::GetInt("curenStep"), 4) << "the step just finished is not done again";
    EXPECT_EQ(Prefs::GetInt("latestStep"), 4);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetInt("cleared"), 1) << "what was saved before still reads";
    EXPECT_EQ(told, 1) << "once, however many writes fail";
    EXPECT_TRUE(Prefs::HasUnsaved());
    using Entries = std::vector<std::pair<std::string, int64_t>>;
    // Reads merge both places in key order: "cleared" comes from disk, the two steps from memory,
    // and the refused delete hides "gone".
    EXPECT_EQ(Prefs::Entries(), (Entries{{"cleared", 1}, {"curenStep", 4}, {"latestStep", 4}}));

    full = false;
    // Setting an unrelated key is enough to save everything still waiting.
    Prefs::SetInt("isMusic", 0);
    EXPECT_FALSE(Prefs::HasUnsaved());
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(_dir.Path()));
    EXPECT_EQ(Prefs::Entries(),
              (Entries{{"cleared", 1}, {"curenStep", 4}, {"isMusic", 0}, {"latestStep", 4}}));

    // A delete of everything refused, then sets: only the sets are there, then and on disk.
    full = true;
    // The refused delete must be remembered as coming before the next set; otherwise the four
    // saved entries would show again or "curenDoll" would be lost.
    Prefs::DeleteAll();
    Prefs::SetInt("curenDoll", 2);
    EXPECT_EQ(told, 2) << "a new stretch of failures is told again";
    EXPECT_EQ(Prefs::Entries(), (Entries{{"curenDoll", 2}}));
    full = false;
    Prefs::SetInt("isSound", 1);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(_dir.Path()));
    EXPECT_EQ(Prefs::Entries(), (Entries{{"curenDoll", 2}, {"isSound", 1}}));
    // The handler and the hook refer to local variables of this test, so both are removed before
    // it returns.
    Prefs::SetSaveFailedHandler({});
    (void)harness::CrashVfs::Install({});
}

}  // namespace

}  // namespace vb
