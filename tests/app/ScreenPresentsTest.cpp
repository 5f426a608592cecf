#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/engine/storage/TempDir.h"

namespace vb::test {

namespace {
// What the screen stats line of a headless run drawing every frame says.
struct ScreenStats {
    long long presented = -1;
    long long fromCache = -1;
};

ScreenStats RunDrawingEveryFrame(const TempDir& dir, int frames, const std::string& more) {
    const std::string data = (dir.Path() / ("data" + std::to_string(frames))).string();
    const std::string log = (dir.Path() / "log.txt").string();
    const std::string command = "VB_FRAME_STATS=1 " + std::string(VB_TEST_BIN) +
                                " --headless --draw-all-frames --frames " + std::to_string(frames) +
                                " --data-dir " + data + " " + more + " > " + log + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(log);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::smatch m;
    ScreenStats stats;
    if (std::regex_search(text, m, std::regex(R"(screen stats: .* (\d+) presented)")))
        stats.presented = std::stoll(m[1]);
    if (std::regex_search(text, m, std::regex(R"((\d+) from the cached picture)")))
        stats.fromCache = std::stoll(m[1]);
    EXPECT_GE(stats.presented, 0) << "no screen stats line in:\n" << text;
    return stats;
}
}  // namespace

// Frames that change nothing present nothing: the still lobby presents no frame more for running
// longer; the care step, whose tutorial hand moves, does, drawing its still layers from the
// cached picture.
TEST(ScreenPresentsTest, AStillScreenPresentsNothingMoreAndAMovingOneDoes) {
    TempDir dir;
    const ScreenStats lobby = RunDrawingEveryFrame(dir, 300, "");
    const ScreenStats longerLobby = RunDrawingEveryFrame(dir, 420, "");
    EXPECT_GT(lobby.presented, 0);
    EXPECT_EQ(longerLobby.presented, lobby.presented) << "the lobby is still after 5 s";

    const std::string script = (dir.Path() / "care.txt").string();
    std::ofstream(script) << "wait 2.5\nclick BtnPlay\nwait 30\n";
    const ScreenStats care = RunDrawingEveryFrame(dir, 480, "--script " + script);
    const ScreenStats longerCare = RunDrawingEveryFrame(dir, 540, "--script " + script);
    EXPECT_GT(longerCare.presented, care.presented) << "the hand moves";
    EXPECT_GT(longerCare.fromCache, care.fromCache);
}

}  // namespace vb::test
