/*
 * Checks that one process at a time holds a data folder, that the hold ends with the process, and
 * that taking it clears abandoned temporary files. Since the lock belongs to a process, the tests
 * fork children and read their answers from the exit status. The last test covers the names
 * AtomicFile gives temporary files, the same shape the cleanup looks for.
 */
#include "engine/storage/DataFolderLock.h"

#include "engine/storage/AtomicFile.h"
#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vb {

namespace fs = std::filesystem;

namespace {

using Outcome = DataFolderLock::Outcome;

// What Acquire answers in another process, as a second game would ask.
Outcome InAnotherProcess(const fs::path& folder) {
    // The child's answer travels as its exit status, which carries only 8 bits, so Outcome values
    // must fit in 0 to 255. The child leaves by _exit so that it runs no destructors, which would
    // otherwise remove the parent's temporary folder.
    pid_t child = ::fork();
    if (child == 0) {
        // A forked child shares the parent's lock; a second game is a process of its own.
        DataFolderLock::Release();
        ::_exit(static_cast<int>(DataFolderLock::Acquire(folder.string())));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<Outcome>(WEXITSTATUS(status));
}

class DataFolderLockTest : public ::testing::Test {
protected:
    // The lock is held through static calls, not by the fixture, so it would otherwise outlast the
    // test.
    ~DataFolderLockTest() override { DataFolderLock::Release(); }
    TempDir _dir;
    LogCapture _log;
};

TEST_F(DataFolderLockTest, OneProcessHoldsTheFolderAndASecondIsTurnedAway) {
    ASSERT_EQ(DataFolderLock::Acquire(_dir.Path().string()), Outcome::HELD);
    EXPECT_EQ(DataFolderLock::Acquire(_dir.Path().string()), Outcome::HELD) << "asked again";
    EXPECT_EQ(InAnotherProcess(_dir.Path()), Outcome::IN_USE);
    struct stat info {};
    // lstat looks at the entry itself, so a link in its place would not pass for the lock file's
    // mode.
    ASSERT_EQ(::lstat((_dir.Path() / DataFolderLock::FILE_NAME).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    DataFolderLock::Release();
    EXPECT_EQ(InAnotherProcess(_dir.Path()), Outcome::HELD) << "free once let go";
}

TEST_F(DataFolderLockTest, AHolderThatIsKilledLeavesTheFolderFree) {
    pid_t holder = ::fork();
    if (holder == 0) {
        // SIGKILL cannot be caught, so no cleanup code runs in the holder. If Acquire fails, the
        // child exits with 1 instead and WIFSIGNALED is false.
        if (DataFolderLock::Acquire(_dir.Path().string()) == Outcome::HELD) ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(holder, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the holder took the lock, then died";
    EXPECT_EQ(DataFolderLock::Acquire(_dir.Path().string()), Outcome::HELD);
}

// The folder is ours once held: temporary files of crashed writers go, in it and one level
// down; names that only look alike, and links, stay.
TEST_F(DataFolderLockTest, TakingTheFolderRemovesTheTemporaryFilesOfCrashedWriters) {
    fs::create_directories(_dir.Path() / "UserData");
    const fs::path leftovers[] = {_dir.Path() / "prefs.json.tmp-123-456",
                                  _dir.Path() / "UserData/PlayData.json.tmp-99-99"};
    for (const fs::path& file : leftovers) std::ofstream(file) << "half";
    // The first name has no numbers after "tmp-", the second ends in a letter where a number
    // belongs, and the third has no suffix.
    const fs::path kept[] = {_dir.Path() / "notes.tmp-", _dir.Path() / "a.tmp-1-x",
                             _dir.Path() / "UserData/PlayData.json"};
    for (const fs::path& file : kept) std::ofstream(file) << "mine";
    // This name does fit the pattern, so only its being a link can keep it.
    fs::create_symlink("/etc/hostname", _dir.Path() / "x.tmp-5-5");
    ASSERT_EQ(DataFolderLock::Acquire(_dir.Path().string()), Outcome::HELD);
    for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::is_symlink(_dir.Path() / "x.tmp-5-5"));
}

TEST(AtomicFileNamesTest, TemporaryNamesAreThisProcesssAndThisThreads) {
    const fs::path target = "/data/PlayData.json";
    const std::string mine = AtomicFile::TemporaryPath(target).filename().string();
    // Position 0 makes this a prefix check: process 123 must give a name starting
    // "PlayData.json.tmp-123-".
    EXPECT_EQ(mine.find("PlayData.json.tmp-" + std::to_string(::getpid()) + "-"), 0u) << mine;
    EXPECT_TRUE(AtomicFile::IsTemporaryName(mine));
    std::string other;
    std::thread([&] { other = AtomicFile::TemporaryPath(target).filename().string(); }).join();
    EXPECT_NE(other, mine) << "two writer threads never share one";
    pid_t child = ::fork();
    // A failed expectation in the child would not reach the parent's results, so the child reports
    // 1 for an equal name and 0 for a different one.
    if (child == 0) ::_exit(AtomicFile::TemporaryPath(target).filename() == mine ? 1 : 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "nor two processes";
}

}  // namespace

}  // namespace vb
