#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/render/ImageCodec.h"
#include "engine/storage/PreferencesStore.h"
#include "game/core/Configs.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

namespace {
namespace fs = std::filesystem;

// The screen is 540 x 960: half the reference pixels the scripts use.
constexpr int WIDTH = 540, HEIGHT = 960;
// "Steps/SelectUpper" in content/Sequences/Doll_0.json; the step before it is the hair.
constexpr int TOPS_STEP = 16;

struct Region {
    int x, y, w, h;  // screen pixels
};

// The real game, headless, playing `script` in `dir`; its exit status.
int Play(const fs::path& dir, const std::string& script, const std::string& more = "") {
    std::ofstream(dir / "script.txt") << script;
    const std::string command =
        std::string(VB_TEST_BIN) + " --headless --size " + std::to_string(WIDTH) + "x" +
        std::to_string(HEIGHT) + " --ads none --seed 3 --verbose " + more + " --data-dir " +
        (dir / "data").string() + " --screenshot-dir " + (dir / "shots").string() + " --script " +
        (dir / "script.txt").string() + " > " + (dir / "log.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The same with a recording played back instead of a script.
int Replay(const fs::path& dir, const fs::path& recording) {
    const std::string command =
        std::string(VB_TEST_BIN) + " --headless --size " + std::to_string(WIDTH) + "x" +
        std::to_string(HEIGHT) + " --ads none --seed 3 --data-dir " + (dir / "data").string() +
        " --replay " + recording.string() + " > " + (dir / "log.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<RgbaImage> Shot(const fs::path& dir, const std::string& name) {
    std::ifstream in(dir / "shots" / (name + ".png"), std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return bytes.empty() ? std::nullopt : ImageCodec::DecodePng(bytes);
}

// The share of the region's pixels that differ by more than a little between two screenshots.
double Changed(const fs::path& dir, const std::string& a, const std::string& b, Region r) {
    std::optional<RgbaImage> first = Shot(dir, a);
    std::optional<RgbaImage> second = Shot(dir, b);
    if (!first || !second || first->width != second->width) {
        ADD_FAILURE() << "no screenshots " << a << " and " << b;
        return -1;
    }
    int changed = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const uint8_t* p = first->At(x, y);
            const uint8_t* q = second->At(x, y);
            int delta = 0;
            for (int c = 0; c < 3; ++c) delta = std::max(delta, std::abs(p[c] - q[c]));
            if (delta > 24) ++changed;
        }
    return static_cast<double>(changed) / (r.w * r.h);
}

std::string Log(const fs::path& dir) {
    std::ifstream in(dir / "log.txt");
    return {std::istreambuf_iterator<char>(in), {}};
}

// A returning player saved on doll 0's tops, a catalog longer than its view.
void SaveAtTheTops(const fs::path& data) {
    fs::create_directories(data);
    PreferencesStore prefs;
    ASSERT_TRUE(prefs.Open(data));
    EXPECT_TRUE(prefs.SetInt(Configs::CURRENT_DOLL, 0));
    EXPECT_TRUE(prefs.SetInt(Configs::CURRENT_STEP, TOPS_STEP));
    EXPECT_TRUE(prefs.SetInt(Configs::LATEST_STEP, TOPS_STEP));
}

int SavedStep(const fs::path& data) {
    PreferencesStore prefs;
    return prefs.Open(data) ? prefs.GetInt(Configs::CURRENT_STEP, -1) : -1;
}

std::string ChecksumOf(const std::string& log) {
    const size_t at = log.find("state checksum ");
    return at == std::string::npos ? "" : log.substr(at, log.find('\n', at) - at);
}

// Where a question pops up, the catalog or a design tool's list, and the doll in play.
constexpr Region MIDDLE{90, 300, 360, 330};
constexpr Region BOTTOM_LIST{20, 700, 500, 240};
constexpr Region DOLL{180, 100, 180, 520};

// `count` wheel steps of `steps` each, a frame or so apart, as a wheel turned click by click.
std::string Wheel(int count, const std::string& steps) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "wheel " + steps + "\nwait 0.05\n";
    return lines;
}
}  // namespace

// Escape as a player presses it: it closes the settings; in the lobby it asks to quit and,
// pressed again, takes the question back; in play on the first step (no back arrow) it asks to
// leave for the lobby; there Yes goes home, and the lobby's question, answered Yes, ends the
// game.
TEST(KeysAndWheelTest, EscapeClosesTheQuestionAsksToLeaveAndAsksToQuit) {
    TempDir dir;
    const int status = Play(dir.Path(),
                            "waitfor BtnPlay 10\nwait 1\nscreenshot lobby\n"
                            "click BtnSetting\nwait 1\nscreenshot settings\n"
                            "key escape\nwait 1\nscreenshot settings_closed\n"
                            "key escape\nwait 1\nscreenshot lobby_quit_asked\n"
                            "key escape\nwait 1\nscreenshot lobby_again\n"
                            "click BtnPlay\nwaitfor BtnSetting 15\nwait 3\nscreenshot play\n"
                            "key escape\nwait 1\nscreenshot play_home_asked\n"
                            "key escape\nwait 1\nscreenshot play_again\n"
                            "key escape\nwait 1\nclick BtnYes\nwaitfor BtnPlay 10\nwait 1\n"
                            "key escape\nwait 1\nclick BtnYes\nwait 3\nscreenshot still_running\n");
    ASSERT_EQ(status, 0) << Log(dir.Path());
    EXPECT_GT(Changed(dir.Path(), "lobby", "settings", MIDDLE), 0.3) << "the settings";
    EXPECT_LT(Changed(dir.Path(), "lobby", "settings_closed", MIDDLE), 0.05) << "closed";
    EXPECT_GT(Changed(dir.Path(), "lobby", "lobby_quit_asked", MIDDLE), 0.3) << "a question";
    EXPECT_GT(Changed(dir.Path(), "lobby_quit_asked", "lobby_again", MIDDLE), 0.3) << "gone";
    EXPECT_LT(Changed(dir.Path(), "lobby", "lobby_again", MIDDLE), 0.05) << "the lobby as it was";
    EXPECT_GT(Changed(dir.Path(), "play", "play_home_asked", MIDDLE), 0.3);
    EXPECT_GT(Changed(dir.Path(), "play_home_asked", "play_again", MIDDLE), 0.3);
    EXPECT_FALSE(fs::exists(dir.Path() / "shots/still_running.png"))
        << "Yes to the lobby's question quits the game";
}

// The mouse wheel over the catalog of a catalog step scrolls it: ten clicks down move the
// cells up, ten up bring them back, and the doll above stays. Escape there, with the back arrow
// offered, goes back a step as the arrow does.
TEST(KeysAndWheelTest, TheWheelScrollsTheCatalogAndEscapeIsTheBackArrow) {
    TempDir dir;
    SaveAtTheTops(dir.Path() / "data");
    const int status = Play(dir.Path(),
                            "waitfor BtnPlay 10\nclick BtnPlay\n"
                            "waitfor BtnSetting 15\nwait 3\nscreenshot before\n"
                            "move 540 1600\n" +
                                Wheel(10, "-1") + "wait 1\nscreenshot scrolled\n" + Wheel(10, "1") +
                                "wait 1\nscreenshot back\n" + "key escape\nwait 2\nquit\n");
    ASSERT_EQ(status, 0) << Log(dir.Path());
    EXPECT_GT(Changed(dir.Path(), "before", "scrolled", BOTTOM_LIST), 0.1) << "the cells moved";
    EXPECT_LT(Changed(dir.Path(), "before", "back", BOTTOM_LIST), 0.02) << "and came back";
    EXPECT_LT(Changed(dir.Path(), "before", "scrolled", DOLL), 0.02) << "the doll stays";
    const std::string log = Log(dir.Path());
    EXPECT_NE(log.find("Current Step 15"), std::string::npos) << "one step back:\n" << log;
    EXPECT_EQ(SavedStep(dir.Path() / "data"), TOPS_STEP - 1);
}

// A recorded run keeps the wheel and the back key: played back on the same saved state, it
// scrolls and steps back alike and ends in the same state.
TEST(KeysAndWheelTest, ARecordingPlaysTheWheelAndTheBackKeyBack) {
    TempDir recorded;
    TempDir replayed;
    SaveAtTheTops(recorded.Path() / "data");
    SaveAtTheTops(replayed.Path() / "data");
    const fs::path recording = recorded.Path() / "input.txt";
    ASSERT_EQ(Play(recorded.Path(),
                   "waitfor BtnPlay 10\nclick BtnPlay\nwaitfor BtnSetting 15\nwait 3\n"
                   "move 540 1600\n" +
                       Wheel(3, "-1") + "key escape\nwait 2\nquit\n",
                   "--record " + recording.string()),
              0)
        << Log(recorded.Path());
    const std::string text = [&] {
        std::ifstream in(recording);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    }();
    EXPECT_NE(text.find(" wheel 0 -1"), std::string::npos) << text;
    EXPECT_NE(text.find(" back"), std::string::npos) << text;
    ASSERT_EQ(Replay(replayed.Path(), recording), 0) << Log(replayed.Path());
    EXPECT_EQ(SavedStep(replayed.Path() / "data"), TOPS_STEP - 1) << "the back key came back";
    const std::string checksum = ChecksumOf(Log(recorded.Path()));
    ASSERT_FALSE(checksum.empty()) << Log(recorded.Path());
    EXPECT_EQ(ChecksumOf(Log(replayed.Path())), checksum);
}

// The design tool's item list scrolls under the wheel too.
TEST(KeysAndWheelTest, TheWheelScrollsTheDesignToolsList) {
    TempDir dir;
    const int status = Play(dir.Path(),
                            "wait 1\nclick Quick_HAIR\nwait 0.5\n"
                            "screenshot before\nmove 540 1700\n" +
                                Wheel(5, "-1") + "wait 0.5\nscreenshot scrolled\n" + "quit\n",
                            "--scene GD");
    ASSERT_EQ(status, 0) << Log(dir.Path());
    EXPECT_GT(Changed(dir.Path(), "before", "scrolled", BOTTOM_LIST), 0.1);
}

}  // namespace vb::test
