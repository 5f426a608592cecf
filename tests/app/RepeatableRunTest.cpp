#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

namespace fs = std::filesystem;

namespace {
// From the lobby into the first care step: a press, a drag and a release, then a screenshot.
const char* const SCRIPT = R"(wait 2.5
click BtnPlay
wait 2.5
press 796 1267
wait 1.1
move 665 1174
wait 1.0
release
wait 0.6
screenshot care
wait 0.3
quit
)";

// A returning player's doll opens on a head step, framed close, and goes back to the shoes,
// framed wide: the doll's pictures were made sharp for the head before the screenshot.
const char* const WIDENING_SCRIPT = R"(waitfor BtnPlay 10
click BtnPlay
waitfor BtnSetting 15
wait 2
click BtnBack
wait 2
screenshot shoe
wait 0.3
quit
)";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every preference and the play file: what the player keeps from a run.
std::string SavedState(const fs::path& data) {
    std::string state = ReadAll(data / "UserData/PlayData.json") + "\n";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((data / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &rows, nullptr);
        while (rows && sqlite3_step(rows) == SQLITE_ROW) {
            state += reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            state += "=" + std::to_string(sqlite3_column_int64(rows, 1)) + "\n";
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return state;
}

struct Difference {
    int worst = 256;    // the largest channel difference
    double mean = 256;  // over every channel of every pixel
};

Difference Compare(const fs::path& a, const fs::path& b) {
    std::string x = ReadAll(a), y = ReadAll(b);
    auto first = ImageCodec::DecodePng(std::vector<uint8_t>(x.begin(), x.end()));
    auto second = ImageCodec::DecodePng(std::vector<uint8_t>(y.begin(), y.end()));
    if (!first || !second || first->width != second->width || first->height != second->height)
        return {};
    Difference d{0, 0};
    for (size_t i = 0; i < first->pixels.size(); ++i) {
        int delta = std::abs(int(first->pixels[i]) - int(second->pixels[i]));
        d.worst = std::max(d.worst, delta);
        d.mean += delta;
    }
    d.mean /= static_cast<double>(first->pixels.size());
    return d;
}
}  // namespace

// Runs the game on the script into `name`/data and `name`/shots; its exit status.
class RepeatableRunTest : public ::testing::Test {
protected:
    int Run(const std::string& name, const std::string& extra = "",
            const char* scriptText = SCRIPT) {
        fs::path script = _dir.Path() / (name + ".txt");
        std::ofstream(script) << scriptText;
        std::string command = std::string(VB_TEST_BIN) +
                              " --headless --size 540x960 --ads none --seed 7 --data-dir " +
                              (_dir.Path() / name / "data").string() + " --screenshot-dir " +
                              (_dir.Path() / name / "shots").string() + " --script " +
                              script.string() + " " + extra + " 2>/dev/null";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path Data(const std::string& name) const { return _dir.Path() / name / "data"; }
    fs::path Shot(const std::string& name, const std::string& shot = "care") const {
        return _dir.Path() / name / "shots" / (shot + ".png");
    }
    // The doll in play is saved at her first head step, as a returning player left her.
    void ResumeAtHead(const std::string& name) const {
        fs::create_directories(Data(name));
        PreferencesStore prefs;
        ASSERT_TRUE(prefs.Open(Data(name)));
        EXPECT_TRUE(prefs.SetInt("curenDoll", 0));
        EXPECT_TRUE(prefs.SetInt("currentStep", 20));
        EXPECT_TRUE(prefs.SetInt("latestStep", 20));
    }

    TempDir _dir;
};

TEST_F(RepeatableRunTest, TwoRunsOfOneScriptSaveTheSameStateAndTakeTheSameScreenshot) {
    ASSERT_EQ(Run("first"), 0);
    ASSERT_EQ(Run("second"), 0);
    std::string state = SavedState(Data("first"));
    EXPECT_NE(state.find("=1"), std::string::npos) << "the run saved something: " << state;
    EXPECT_EQ(SavedState(Data("second")), state);
    ASSERT_TRUE(fs::is_regular_file(Shot("first")));
    EXPECT_EQ(Compare(Shot("first"), Shot("second")).worst, 0);
}

TEST_F(RepeatableRunTest, ARunThatDrawsEveryFrameEndsInTheSameStateAsAFastOne) {
    ASSERT_EQ(Run("fast"), 0);
    ASSERT_EQ(Run("drawn", "--draw-all-frames"), 0);
    EXPECT_EQ(SavedState(Data("drawn")), SavedState(Data("fast")));
    // Frames not shown still make and keep the pictures a shown one would.
    Difference d = Compare(Shot("fast"), Shot("drawn"));
    EXPECT_EQ(d.worst, 0) << "mean difference " << d.mean;
}

// The drawn run made the doll's pictures at every density the camera passed through; the fast
// one must hold the same ones when the view widens, or the screenshot resamples differently.
TEST_F(RepeatableRunTest, AFastAndADrawnRunTakeTheSameScreenshotAfterTheViewWidens) {
    ResumeAtHead("fast");
    ResumeAtHead("drawn");
    ASSERT_EQ(Run("fast", "", WIDENING_SCRIPT), 0);
    ASSERT_EQ(Run("drawn", "--draw-all-frames", WIDENING_SCRIPT), 0);
    EXPECT_EQ(SavedState(Data("drawn")), SavedState(Data("fast")));
    ASSERT_TRUE(fs::is_regular_file(Shot("fast", "shoe")));
    Difference d = Compare(Shot("fast", "shoe"), Shot("drawn", "shoe"));
    EXPECT_EQ(d.worst, 0) << "mean difference " << d.mean;
}

}  // namespace vb::test
