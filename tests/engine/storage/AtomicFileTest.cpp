/*
 * Pins down how AtomicFile replaces a file as a whole: the bytes go to a temporary neighbour,
 * named by TemporaryPath, which is then renamed over the target. The tests work on PlayData.json
 * in a temporary folder of their own and look at the bytes, the names left in the folder and the
 * log. Read gives no value for a missing or unreadable file, which keeps those apart from an empty
 * one.
 */
#include "engine/storage/AtomicFile.h"

#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

namespace vb {

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    fs::path Target() const { return _dir.Path() / "PlayData.json"; }

    static void WriteRaw(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Sorted because directory_iterator promises no order. Comparing the full list also exposes a
    // temporary file that stayed behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(_dir.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir _dir;
    LogCapture _log;
};

TEST_F(AtomicFileTest, WriteThenReadGivesTheBytesBackInAPrivateFile) {
    // The explicit length carries the string past the embedded zero byte: 11 bytes of JSON, the
    // zero, 0xff, 7 for " binary" and the literal's own terminating zero make 21.
    const std::string bytes = std::string("{\"Data\":[]}\0\xff binary", 21);
    ASSERT_TRUE(AtomicFile::Write(Target(), bytes));
    EXPECT_EQ(AtomicFile::Read(Target()), bytes);
    EXPECT_EQ(Names(), std::vector<std::string>{"PlayData.json"}) << "no temporary file is left";
    struct stat info {};
    ASSERT_EQ(::stat(Target().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(AtomicFileTest, OverwriteReplacesTheWholeFile) {
    // The second content is far shorter, so writing in place without truncating would leave a tail
    // of x after "short".
    ASSERT_TRUE(AtomicFile::Write(Target(), std::string(5000, 'x')));
    ASSERT_TRUE(AtomicFile::Write(Target(), "short"));
    EXPECT_EQ(AtomicFile::Read(Target()), "short");
    ASSERT_TRUE(AtomicFile::Write(Target(), ""));
    EXPECT_EQ(AtomicFile::Read(Target()), "") << "empty content is a valid file, not a missing one";
}

TEST_F(AtomicFileTest, LeftoverTemporaryFromACrashDoesNotHurt) {
    ASSERT_TRUE(AtomicFile::Write(Target(), "old"));
    // A crash between creating the temporary file and renaming it leaves both behind.
    WriteRaw(AtomicFile::TemporaryPath(Target()), "half writ");
    EXPECT_EQ(AtomicFile::Read(Target()), "old");
    // The leftover must not block the next write, and the rename uses up its name.
    ASSERT_TRUE(AtomicFile::Write(Target(), "new"));
    EXPECT_EQ(AtomicFile::Read(Target()), "new");
    EXPECT_EQ(Names(), std::vector<std::string>{"PlayData.json"});
}

TEST_F(AtomicFileTest, TemporaryNameThatIsALinkIsReplacedNotWrittenThrough) {
    fs::path elsewhere = _dir.Path() / "elsewhere";
    fs::create_directory(elsewhere);
    WriteRaw(elsewhere / "victim", "untouched");
    // Opening this name for writing in the ordinary way would follow the link and change the
    // victim.
    fs::create_symlink(elsewhere / "victim", AtomicFile::TemporaryPath(Target()));
    ASSERT_TRUE(AtomicFile::Write(Target(), "new"));
    EXPECT_EQ(AtomicFile::Read(elsewhere / "victim"), "untouched");
    EXPECT_EQ(AtomicFile::Read(Target()), "new");
    // Renaming the link itself into place would have made the target a link.
    EXPECT_FALSE(fs::is_symlink(Target()));
}

TEST_F(AtomicFileTest, ReadOfAMissingFileIsEmptyAndQuiet) {
    EXPECT_EQ(AtomicFile::Read(_dir.Path() / "never-written"), std::nullopt);
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(AtomicFileTest, FailuresAreLoggedWithThePathAndTheReason) {
    fs::path inMissingFolder = _dir.Path() / "UserData" / "PlayData.json";
    EXPECT_FALSE(AtomicFile::Write(inMissingFolder, "x"));
    ASSERT_EQ(_log.Lines().size(), 1u);
    EXPECT_NE(_log.Lines()[0].find(inMissingFolder.string()), std::string::npos) << _log.Lines()[0];
    EXPECT_NE(_log.Lines()[0].find("No such file or directory"), std::string::npos)
        << _log.Lines()[0];

    // A folder in the target's place: the rename fails and the temporary file is cleaned up.
    fs::create_directory(Target());
    _log.Clear();
    EXPECT_FALSE(AtomicFile::Write(Target(), "x"));
    ASSERT_EQ(_log.Lines().size(), 1u);
    // The ": " right after the path shows that the line names the target and not the longer
    // temporary name.
    EXPECT_NE(_log.Lines()[0].find(Target().string() + ": "), std::string::npos) << _log.Lines()[0];
    EXPECT_FALSE(fs::exists(AtomicFile::TemporaryPath(Target())));

    _log.Clear();
    // Unlike a missing file, a folder at this path is reported in the log.
    EXPECT_EQ(AtomicFile::Read(Target()), std::nullopt);
    ASSERT_EQ(_log.Lines().size(), 1u);
    EXPECT_NE(_log.Lines()[0].find("Is a directory"), std::string::npos) << _log.Lines()[0];
}

}  // namespace

}  // namespace vb
