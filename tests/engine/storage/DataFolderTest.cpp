/*
 * Checks where the data folder ends up and who may use it. Open takes a requested path or, without
 * one, falls back to the per-user location; Subfolder and CreatePrivateFile then add to the opened
 * folder. Folders are expected with mode 0700 and files with 0600, and a folder that cannot be
 * made comes back as an empty optional.
 */
#include "engine/storage/DataFolder.h"

#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <sys/stat.h>

namespace vb {

namespace fs = std::filesystem;

namespace {

// Gives the permission bits without the file type. If stat fails, the expectation records it and
// the zeroed struct yields 0, which matches none of the expected modes.
unsigned Mode(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

class DataFolderTest : public ::testing::Test {
protected:
    TempDir _dir;
    LogCapture _log;
};

TEST_F(DataFolderTest, OverrideIsCreatedPrivateAndGivenWithoutTrailingSeparator) {
    // Neither "a" nor "data" exists yet, so Open has to make both, and both must come out private.
    std::string requested = (_dir.Path() / "a" / "data").string() + "/";
    std::optional<DataFolder> folder = DataFolder::Open(requested);
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->Path(), (_dir.Path() / "a" / "data").string());
    EXPECT_EQ(folder->Join("prefs.sqlite3"),
              (_dir.Path() / "a" / "data" / "prefs.sqlite3").string());
    EXPECT_EQ(Mode(_dir.Path() / "a"), 0700u);
    EXPECT_EQ(Mode(folder->Path()), 0700u);
}

TEST_F(DataFolderTest, DefaultIsThePerUserPrefPath) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because a later setenv may invalidate the pointer that getenv returned.
    std::string saved = previous != nullptr ? previous : "";
    ::setenv("XDG_DATA_HOME", _dir.Path().c_str(), 1);
    std::optional<DataFolder> folder = DataFolder::Open();
    // Restored ahead of the assertions, since a failing ASSERT returns at once and would leave the
    // variable changed for later tests. A variable that was absent is removed again, as set and
    // unset are different states.
    if (previous != nullptr) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->Path(), (_dir.Path() / "Corvamint" / "VelvetBloom").string());
    EXPECT_TRUE(fs::is_directory(folder->Path()));
}

TEST_F(DataFolderTest, SubfoldersAndFilesArePrivate) {
    std::optional<DataFolder> folder = DataFolder::Open(_dir.Path().string());
    ASSERT_TRUE(folder.has_value());
    std::optional<std::string> userData = folder->Subfolder("UserData");
    ASSERT_EQ(userData, folder->Path() + "/UserData");
    EXPECT_EQ(Mode(*userData), 0700u);
    EXPECT_EQ(folder->Subfolder("UserData"), userData) << "an existing folder is fine";

    std::string file = *userData + "/PlayData.json";
    ASSERT_TRUE(DataFolder::CreatePrivateFile(file));
    EXPECT_EQ(Mode(file), 0600u);
    // Writing through a plain stream keeps the file's mode and gives the second CreatePrivateFile
    // call something it could lose.
    std::ofstream(file) << "kept";
    ASSERT_TRUE(DataFolder::CreatePrivateFile(file));
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept")
        << "an existing file is left as it is";
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(DataFolderTest, FolderThatCannotBeMadeGivesNoValueAndALogLine) {
    std::ofstream(_dir.Path() / "plain-file") << "x";
    // The parent is a regular file, so no folder can be made below it, whatever rights the test
    // runs with.
    EXPECT_EQ(DataFolder::Open((_dir.Path() / "plain-file" / "data").string()), std::nullopt);
    ASSERT_EQ(_log.Lines().size(), 1u);
    EXPECT_NE(_log.Lines()[0].find("plain-file"), std::string::npos) << _log.Lines()[0];

    std::optional<DataFolder> folder = DataFolder::Open(_dir.Path().string());
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->Subfolder("plain-file"), std::nullopt);
}

}  // namespace

}  // namespace vb
