// The real game on one data folder, as a player would start it twice, stop it, or kill it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/storage/TempDir.h"

extern char** environ;

namespace vb::test {

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A game started in the background with its log going to a file.
class Game {
public:
    Game(const fs::path& dataDir, const fs::path& work, const std::string& name,
         std::vector<std::string> more) {
        _log = work / (name + ".log");
        std::vector<std::string> args = {VB_TEST_BIN, "--headless", "--data-dir", dataDir.string()};
        args.insert(args.end(), more.begin(), more.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 2, _log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&_pid, argv[0], &files, nullptr, argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Game() {
        if (_pid > 0 && !_ended) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }
    // Waits until `file` exists (the game has reached its frame loop); false after 60 s.
    bool WaitFor(const fs::path& file) const {
        for (int i = 0; i < 6000; ++i) {
            if (fs::exists(file)) return true;
            if (::waitpid(_pid, nullptr, WNOHANG) != 0) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // The exit status, or 128 + the signal; -1 when it has not ended within 60 s.
    int Wait() {
        int status = 0;
        for (int i = 0; i < 6000; ++i) {
            if (::waitpid(_pid, &status, WNOHANG) == _pid) {
                _ended = true;
                return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    void Signal(int signal) const { ::kill(_pid, signal); }
    std::string Log() const { return ReadAll(_log); }
    bool Started() const { return _pid > 0; }

private:
    pid_t _pid = -1;
    fs::path _log;
    bool _ended = false;
};

constexpr int EXIT_DATA_FOLDER_IN_USE = 5;

class DataFolderUseTest : public ::testing::Test {
protected:
    DataFolderUseTest() {
        // Waits long enough to be stopped by the test, after a screenshot that says it is up.
        std::ofstream(_work.Path() / "long.txt") << "wait 0.2\nscreenshot up\nwait 100000\n";
    }
    std::vector<std::string> LongRun(const std::string& shots) const {
        return {"--script", (_work.Path() / "long.txt").string(), "--screenshot-dir",
                (_work.Path() / shots).string()};
    }
    fs::path Data() const { return _work.Path() / "data"; }
    TempDir _work;
};

}  // namespace

// Two games on one folder: the first plays on, the second says the folder is in use and exits
// without touching it; the first, stopped by SIGTERM, saves and quits cleanly.
TEST_F(DataFolderUseTest, ASecondGameOnTheFolderExplainsAndLeavesTheFirstPlaying) {
    Game first(Data(), _work.Path(), "first", LongRun("shots1"));
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(first.WaitFor(_work.Path() / "shots1/up.png")) << first.Log();
    const std::string playFile = ReadAll(Data() / "UserData/PlayData.json");

    Game second(Data(), _work.Path(), "second", {"--autoplay", "1"});
    EXPECT_EQ(second.Wait(), EXIT_DATA_FOLDER_IN_USE) << second.Log();
    EXPECT_NE(second.Log().find("is in use by another game"), std::string::npos) << second.Log();
    EXPECT_FALSE(fs::exists(Data() / "CaptureImage/CameraCapture_0.jpg"));
    EXPECT_EQ(ReadAll(Data() / "UserData/PlayData.json"), playFile);

    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0) << first.Log();
    EXPECT_NE(first.Log().find("saving and quitting"), std::string::npos) << first.Log();
}

// A game killed outright holds nothing: the kernel lets its lock go, and the next one starts.
TEST_F(DataFolderUseTest, AKilledGameLeavesTheFolderFreeForTheNext) {
    Game killed(Data(), _work.Path(), "killed", LongRun("shots"));
    ASSERT_TRUE(killed.WaitFor(_work.Path() / "shots/up.png")) << killed.Log();
    killed.Signal(SIGKILL);
    EXPECT_EQ(killed.Wait(), 128 + SIGKILL);
    Game next(Data(), _work.Path(), "next", {"--frames", "30"});
    EXPECT_EQ(next.Wait(), 0) << next.Log();
}

// A folder reached through links (a linked --data-dir, a home on a linked volume) is the user's
// choice and is used; the files land in the real folder.
TEST_F(DataFolderUseTest, ADataFolderReachedThroughALinkIsUsed) {
    fs::create_directories(_work.Path() / "real/home");
    fs::create_symlink(_work.Path() / "real", _work.Path() / "linked");
    Game linkedDir(_work.Path() / "linked" / "data", _work.Path(), "linked", {"--frames", "30"});
    EXPECT_EQ(linkedDir.Wait(), 0) << linkedDir.Log();
    EXPECT_TRUE(fs::is_regular_file(_work.Path() / "real/data/prefs.sqlite3"));
    EXPECT_TRUE(fs::is_regular_file(_work.Path() / "real/data/UserData/PlayData.json"));

    fs::create_symlink(_work.Path() / "real/data", _work.Path() / "data-link");
    Game linkItself(_work.Path() / "data-link", _work.Path(), "itself", {"--frames", "30"});
    EXPECT_EQ(linkItself.Wait(), 0) << linkItself.Log();
    EXPECT_EQ(linkItself.Log().find("cannot open the preferences store"), std::string::npos)
        << linkItself.Log();
}

}  // namespace vb::test
