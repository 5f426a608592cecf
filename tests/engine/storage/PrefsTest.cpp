/*
 * Checks the static Prefs calls, which use a store on disk once Open has succeeded and keep values
 * in memory otherwise. That state outlives a single test, so each one ends with Close. The
 * captured log shows when the calls work without a file.
 */
#include "engine/storage/Prefs.h"

#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempDir.h"

#include <gtest/gtest.h>

namespace vb {

namespace {

class PrefsTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the store is closed while its folder
    // still exists.
    void TearDown() override { Prefs::Close(); }

    TempDir _dir;
    LogCapture _log;
};

TEST_F(PrefsTest, BeforeOpenValuesLiveInMemoryAndTheLogSaysSoOnce) {
    // Starts from the closed state whatever ran before, and the Clear drops anything logged on the
    // way.
    Prefs::Close();
    _log.Clear();
    EXPECT_EQ(Prefs::GetInt("isMusic", 1), 1);
    Prefs::SetInt("isMusic", 0);
    EXPECT_EQ(Prefs::GetInt("isMusic", 1), 0);
    EXPECT_TRUE(Prefs::HasKey("isMusic"));
    EXPECT_FALSE(Prefs::IsPersistent());
    // Several calls were made without an open store, yet just one line is logged.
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
    EXPECT_EQ(Prefs::GetInt("curenDoll", -1), -1);
}

TEST_F(PrefsTest, FailedOpenFallsBackToMemory) {
    _log.Clear();
    EXPECT_FALSE(Prefs::Open(_dir.Path() / "missing"));
    EXPECT_FALSE(Prefs::IsPersistent());
    // Unlike a PreferencesStore that failed to open, Prefs still takes the value and gives it
    // back.
    Prefs::SetInt("a", 4);
    EXPECT_EQ(Prefs::GetInt("a"), 4);
    EXPECT_FALSE(_log.Lines().empty());
}

}  // namespace

}  // namespace vb
