#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/storage/PreferencesStore.h"
#include "game/core/Configs.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

namespace {
namespace fs = std::filesystem;

// Small and coarse-stepped, so a whole doll plays in CI time; the play is the same at any size.
// Verbose: some checks read the step the game says it loaded ("Current Step N").
const std::string FAST = " --headless --size 180x320 --ads none --seed 7 --verbose";

struct GameRun {
    int status = -1;
    std::string log;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the real game binary and keeps what it printed.
GameRun PlayGame(const fs::path& dir, const std::string& arguments) {
    const fs::path log = dir / "run.log";
    std::string command =
        std::string(VB_TEST_BIN) + FAST + " " + arguments + " > " + log.string() + " 2>&1";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(log)};
}

std::string Lines(const std::string& log, const std::string& pattern) {
    std::string found;
    std::regex re(pattern);
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, re)) found += line + "\n";
    return found;
}

std::string ChecksumOf(const std::string& log) {
    std::smatch m;
    static const std::regex re("state checksum ([0-9a-f]{16})");
    return std::regex_search(log, m, re) ? m[1].str() : "";
}

// The steps the player began, in order, as "N Name".
std::vector<std::string> StepsBegun(const std::string& log) {
    std::vector<std::string> steps;
    static const std::regex re(R"(autoplay: doll \d+ step (\d+) \w+ \((\w+)\))");
    for (std::sregex_iterator it(log.begin(), log.end(), re), end; it != end; ++it)
        steps.push_back((*it)[1].str() + " " + (*it)[2].str());
    return steps;
}

int Pref(const fs::path& data, const std::string& key) {
    PreferencesStore store;
    if (!store.Open(data)) return -999;
    return store.GetInt(key, -1);
}
}  // namespace

// A fresh install plays its first doll through every step; the photo is a real JPEG and the
// gallery holds one picture a step.
TEST(AutoplayTest, AFreshInstallPlaysTheFirstDollThroughEveryStep) {
    TempDir dir;
    const fs::path data = dir.Path() / "data";
    const fs::path shots = dir.Path() / "shots";
    GameRun played = PlayGame(dir.Path(), "--autoplay 1 --data-dir " + data.string() +
                                              " --screenshot-dir " + shots.string());
    ASSERT_EQ(played.status, 0) << Lines(played.log, "autoplay|velvetbloom");
    EXPECT_NE(played.log.find("autoplay: doll 0 done"), std::string::npos);
    EXPECT_EQ(Pref(data, Configs::DOLL_UNLOCKED), 1);
    EXPECT_EQ(Pref(data, Configs::CURRENT_DOLL), 1);

    std::string photo = ReadFile(data / "CaptureImage" / "CameraCapture_0.jpg");
    auto image = ImageCodec::DecodeJpeg(std::vector<uint8_t>(photo.begin(), photo.end()));
    ASSERT_TRUE(image.has_value()) << "the photo is a JPEG";
    EXPECT_EQ(image->width, 720);
    EXPECT_EQ(image->height, 980);

    // Every step doll 0 began has its picture in the gallery, and the page shows them all.
    std::string index = ReadFile(shots / "index.html");
    int pictures = 0;
    static const std::regex img(R"re(<img src="([^"]+)")re");
    for (std::sregex_iterator it(index.begin(), index.end(), img), end; it != end; ++it) {
        EXPECT_TRUE(fs::is_regular_file(shots / (*it)[1].str())) << (*it)[1].str();
        ++pictures;
    }
    const std::vector<std::string> steps = StepsBegun(Lines(played.log, "doll 0 step"));
    for (const std::string& step : steps) {
        const std::string name = step.substr(step.find(' ') + 1);
        EXPECT_NE(index.find("_" + name + ".png"), std::string::npos) << name;
    }
    EXPECT_GE(pictures, 25);
}

// The input of a self-played stretch, recorded and played back on a fresh install, leaves the
// same saved state and scene.
TEST(AutoplayTest, ARecordedRunReplaysToTheSameChecksum) {
    TempDir dir;
    const fs::path recording = dir.Path() / "input.txt";
    GameRun played = PlayGame(dir.Path(), "--autoplay 1 --seconds 70 --data-dir " +
                                              (dir.Path() / "first").string() + " --record " +
                                              recording.string());
    ASSERT_EQ(played.status, 0) << Lines(played.log, "autoplay|velvetbloom");
    const std::string checksum = ChecksumOf(played.log);
    ASSERT_FALSE(checksum.empty()) << Lines(played.log, "checksum");
    EXPECT_NE(ReadFile(recording).find(" down "), std::string::npos) << "the pointer was recorded";

    GameRun replayed = PlayGame(dir.Path(), "--data-dir " + (dir.Path() / "again").string() +
                                                " --replay " + recording.string());
    ASSERT_EQ(replayed.status, 0) << Lines(replayed.log, "velvetbloom");
    EXPECT_EQ(ChecksumOf(replayed.log), checksum);
}

}  // namespace vb::test

namespace vb::test {

namespace {
// The step the game loaded last ("Current Step N"), or -1.
int LastLoadedStep(const std::string& log) {
    static const std::regex re(R"(Current Step (\d+))");
    int step = -1;
    for (std::sregex_iterator it(log.begin(), log.end(), re), end; it != end; ++it)
        step = std::stoi((*it)[1].str());
    return step;
}
}  // namespace

// The game is killed (no quit, no flush) in the middle of each phase of doll 0; each time a
// player opening the game again and pressing Play finds the doll at the step she was on with
// every choice kept, and the built-in player then plays on from there to the end of the doll.
TEST(AutoplayTest, AKillInTheMiddleOfEachPhaseResumesAtTheSameStepWithEveryChoice) {
    struct Kill {
        const char* phase;
        const char* script;
    };
    // Doll 0's own catalog items mark the middle of the make-up and dress-up phases.
    const Kill kills[] = {
        {"skin care", "wait 40\nkill\n"},
        {"make-up", "waitfor Lip_02 600\nwait 1\nkill\n"},
        {"dress-up", "waitfor Shoe_02 600\nwait 1\nkill\n"},
        {"photo and check-out", "waitfor BtnCapture 600\nkill\n"},
    };
    TempDir dir;
    const fs::path data = dir.Path() / "data";
    const std::string common = " --data-dir " + data.string();
    std::ofstream(dir.Path() / "resume.txt") << "waitfor BtnPlay 30\nwait 1\nclick BtnPlay\n"
                                                "wait 5\nquit\n";
    size_t choicesBefore = 0;
    for (const Kill& kill : kills) {
        SCOPED_TRACE(kill.phase);
        std::ofstream(dir.Path() / "kill.txt") << kill.script;
        GameRun killed = PlayGame(dir.Path(), "--autoplay 1" + common + " --script " +
                                                  (dir.Path() / "kill.txt").string());
        ASSERT_EQ(killed.status, 0) << Lines(killed.log, "autoplay|velvetbloom");
        const int step = Pref(data, Configs::CURRENT_STEP);
        EXPECT_EQ(step, LastLoadedStep(killed.log)) << "the step on screen was saved";
        const std::string choices = ReadFile(data / "UserData" / "PlayData.json");
        EXPECT_GE(choices.size(), choicesBefore) << "no choice was lost";
        choicesBefore = choices.size();

        GameRun resumed =
            PlayGame(dir.Path(), "--script " + (dir.Path() / "resume.txt").string() + common);
        ASSERT_EQ(resumed.status, 0) << Lines(resumed.log, "velvetbloom");
        EXPECT_EQ(LastLoadedStep(resumed.log), step) << "resumed at the same step";
        EXPECT_EQ(ReadFile(data / "UserData" / "PlayData.json"), choices);
    }
    EXPECT_GT(choicesBefore, std::string(R"({"Data":[]})").size()) << "choices were made";
    GameRun finished = PlayGame(dir.Path(), "--autoplay 1" + common);
    ASSERT_EQ(finished.status, 0) << Lines(finished.log, "autoplay|velvetbloom");
    EXPECT_NE(finished.log.find("autoplay: doll 0 done"), std::string::npos);
    EXPECT_EQ(Pref(data, Configs::DOLL_UNLOCKED), 1);
}

// The whole game from a fresh install: every doll unlocks in turn and the random doll joins the
// lobby at the end. About half a minute headless at the small size.
TEST(AutoplayTest, AFreshInstallPlaysAllEightDollsToTheRandomDoll) {
    TempDir dir;
    const fs::path data = dir.Path() / "data";
    GameRun played =
        PlayGame(dir.Path(), "--autoplay 8 --data-dir " + data.string() + " --screenshot-dir " +
                                 (dir.Path() / "shots").string());
    ASSERT_EQ(played.status, 0) << Lines(played.log, "autoplay|velvetbloom");
    std::cout << Lines(played.log, "frame stats|autoplay: played");
    for (int doll = 0; doll < 8; ++doll) {
        EXPECT_NE(played.log.find("autoplay: doll " + std::to_string(doll) + " done"),
                  std::string::npos)
            << doll;
        std::string photo =
            ReadFile(data / "CaptureImage" / ("CameraCapture_" + std::to_string(doll) + ".jpg"));
        EXPECT_TRUE(ImageCodec::DecodeJpeg(std::vector<uint8_t>(photo.begin(), photo.end())))
            << "photo " << doll;
    }
    // Unlocked one by one: doll k's first step comes only after doll k-1 is done.
    for (int doll = 1; doll < 8; ++doll)
        EXPECT_LT(played.log.find("autoplay: doll " + std::to_string(doll - 1) + " done"),
                  played.log.find("autoplay: doll " + std::to_string(doll) + " step"))
            << doll;
    EXPECT_EQ(Pref(data, Configs::DOLL_UNLOCKED), 8);
    EXPECT_EQ(Pref(data, Configs::CURRENT_DOLL), 8) << "the lobby centres the random doll";
    EXPECT_TRUE(fs::is_regular_file(dir.Path() / "shots" / "end_lobby.png"));
}

}  // namespace vb::test

namespace vb::test {

// On a small square screen the player is sent back to the lobby at the eyebrows and a popup
// there cannot be closed (a fault of square layouts, used here as a popup with no way out): the
// watchdog that covers the steps covers the popups in front of them too, and the run ends with
// status 2.
TEST(AutoplayTest, APopupThatCannotBeClosedEndsTheRunWithinTheWatchdog) {
    TempDir dir;
    GameRun played = PlayGame(
        dir.Path(), "--autoplay 1 --size 160x160 --data-dir " + (dir.Path() / "data").string());
    EXPECT_EQ(played.status, 2);
    EXPECT_NE(played.log.find("a popup or an ad stayed open for 120.0 s"), std::string::npos)
        << Lines(played.log, "autoplay|velvetbloom");
}

}  // namespace vb::test
