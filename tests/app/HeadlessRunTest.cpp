/*
 * Starts the built game as a separate process through the shell and judges it from outside, by
 * exit status, saved files, screenshots and printed text. RunGame discards the error stream and
 * yields only the status, while RunPrinting captures both streams for the tests that check
 * wording. Short scripts drive the game to a known moment and have it write a screenshot, which is
 * then decoded and probed at fixed pixels. Game data goes to temporary folders, so no test depends
 * on what another one saved.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <utility>

#include "tests/engine/storage/TempDir.h"

namespace vb::test {

// Runs the real game binary headless and returns its exit status.
int RunGame(const std::string& arguments) {
    std::string command = std::string(VB_TEST_BIN) + " --headless " + arguments + " 2>/dev/null";
    int status = std::system(command.c_str());
    // system() returns a packed wait status, so the exit code has to be extracted. Any ending
    // other than an exit becomes -1, a value no test expects, so it fails the check.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // failed comparison in the caller.
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(HeadlessRunTest, AFreshDataFolderGetsTheStoreThePlayFileAndThePhotoFolder) {
    TempDir dir;
    ASSERT_EQ(RunGame("--data-dir " + dir.Path().string() + " --frames 60"), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() / "prefs.sqlite3"));
    // Compared as a whole, so even a trailing newline or an extra key in the play file fails here.
    EXPECT_EQ(Read(dir.Path() / "UserData/PlayData.json"), R"({"Data":[]})");
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "CaptureImage"));
}

TEST(HeadlessRunTest, ScriptsWriteScreenshotsAndABadLineEndsWithStatusTwo) {
    TempDir dir;
    std::ofstream(dir.Path() / "good.txt") << "wait 0.1\nscreenshot frame\nquit\n";
    std::ofstream(dir.Path() / "bad.txt") << "wait 0.1\nclick NoSuchThing\n";
    // The runs with a script share one data folder, kept beside the scripts and the screenshots.
    std::string common = "--data-dir " + (dir.Path() / "data").string() + " --screenshot-dir " +
                         (dir.Path() / "shots").string();
    EXPECT_EQ(RunGame(common + " --script " + (dir.Path() / "good.txt").string()), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() / "shots/frame.png"));
    EXPECT_EQ(RunGame(common + " --script " + (dir.Path() / "bad.txt").string()), 2);
    // A frame count that is not a number is refused with the same status as a bad script line.
    EXPECT_EQ(RunGame("--frames x"), 2);
    EXPECT_EQ(RunGame(common + " --script " + dir.Path().string()), 2) << "a folder is no script";
}

}  // namespace vb::test

#include "engine/render/ImageCodec.h"

namespace vb::test {

// The interface demonstration driven by its script: the dragged tube lights the target ring.
TEST(HeadlessRunTest, TheDemoScriptScrollsPicksAndLightsTheTarget) {
    TempDir dir;
    std::string shots = (dir.Path() / "shots").string();
    // The size is fixed because the ring is probed at an absolute pixel, which holds only for a
    // 1080 x 1920 picture.
    ASSERT_EQ(RunGame("--size 1080x1920 --scene DemoUI --data-dir " + (dir.Path() / "d").string() +
                      " --script " + VB_SOURCE_DIR +
                      "/content/Scripts/demo_ui.txt --screenshot-dir " + shots),
              0);
    // Reads one pixel and scales its bytes to 0..1. A picture that fails to decode is recorded as
    // a failure and gives a default colour, since a fatal ASSERT cannot be used in a lambda that
    // returns a value.
    auto ringColour = [&](const std::string& name) {
        std::string bytes = Read(dir.Path() / "shots" / (name + ".png"));
        auto image = ImageCodec::DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        EXPECT_TRUE(image.has_value()) << name;
        // The ring's edge, left of the tube that covers its centre at the end.
        return image ? Color(image->At(710, 1700)[0] / 255.0f, image->At(710, 1700)[1] / 255.0f,
                             image->At(710, 1700)[2] / 255.0f)
                     : Color();
    };
    Color idle = ringColour("demo_ui_start");
    Color lit = ringColour("demo_ui_target_lit");
    // Gold has far more red than blue. On the 0..255 scale the lit ring needs a lead of at least
    // 77 (0.3 x 255 = 76.5), and the idle one may have at most 25.
    EXPECT_GT(lit.r - lit.b, 0.3f) << "lit ring is gold";
    EXPECT_LT(idle.r - idle.b, 0.1f) << "idle ring is lavender";
}

}  // namespace vb::test

namespace vb::test {

// A tall phone and a tablet get a screen of their own shape, drawn to the edges: the view
// grows around the 1080 x 1920 design instead of leaving bars.
TEST(HeadlessRunTest, EveryScreenShapeIsDrawnToItsEdges) {
    // The design's height is 1.78 times its width. The phone, at 2.17, is taller than that and the
    // tablet, at 1.33, is wider, so both directions of growth are covered.
    for (const auto& [size, width, height] :
         {std::tuple{"1080x2340", 1080, 2340}, std::tuple{"1536x2048", 1536, 2048}}) {
        SCOPED_TRACE(size);
        // A new folder for each size, so the second pass cannot read the first one's screenshot.
        TempDir dir;
        std::ofstream(dir.Path() / "lobby.txt") << "wait 2.5\nscreenshot lobby\nquit\n";
        ASSERT_EQ(RunGame(std::string("--size ") + size + " --ads none --data-dir " +
                          (dir.Path() / "d").string() + " --screenshot-dir " +
                          (dir.Path() / "shots").string() + " --script " +
                          (dir.Path() / "lobby.txt").string()),
                  0);
        std::string bytes = Read(dir.Path() / "shots/lobby.png");
        auto image = ImageCodec::DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, width);
        EXPECT_EQ(image->height, height);
        // The lobby's pastel background reaches every corner.
        for (const auto& [x, y] : {std::pair{2, 2}, std::pair{width - 3, 2},
                                   std::pair{2, height - 3}, std::pair{width - 3, height - 3}}) {
            const uint8_t* pixel = image->At(x, y);
            // The three channels must sum to more than 450 of 765. A black bar would give 0, while
            // a pastel such as 200, 180, 220 gives 600.
            EXPECT_GT(pixel[0] + pixel[1] + pixel[2], 3 * 150) << x << "," << y;
        }
    }
}

}  // namespace vb::test

namespace vb::test {

namespace {
struct Printed {
    int status = -1;
    std::string out;
    std::string err;
};

// Adds no --headless of its own, so --help and --version can be tried alone. Each call overwrites
// out.txt and err.txt in dir; the texts are read into the result once the process has ended, so
// earlier results stay valid.
Printed RunPrinting(const std::filesystem::path& dir, const std::string& arguments) {
    const std::string out = (dir / "out.txt").string();
    const std::string err = (dir / "err.txt").string();
    const std::string command =
        std::string(VB_TEST_BIN) + " " + arguments + " > " + out + " 2> " + err;
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(out), Read(err)};
}
}  // namespace

// Help and version go to standard output with status 0; a wrong option says what is wrong and
// shows the usage on standard error with status 2; the equals form reaches the game.
TEST(HeadlessRunTest, HelpVersionAndWrongOptionsAsADesktopProgramDoes) {
    TempDir dir;
    Printed help = RunPrinting(dir.Path(), "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--autoplay DOLLS"), std::string::npos) << help.out;
    Printed version = RunPrinting(dir.Path(), "--version");
    EXPECT_EQ(version.status, 0);
    // Exact equality, so nothing but the version line may reach standard output.
    EXPECT_EQ(version.out, std::string("velvetbloom ") + VB_VERSION + "\n");
    // The number exceeds 2147483647, the largest 32-bit int, so it must be refused and not wrapped
    // to some other count.
    Printed wrong = RunPrinting(dir.Path(), "--headless --autoplay 99999999999");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("--autoplay"), std::string::npos) << wrong.err;
    EXPECT_NE(wrong.err.find("usage: velvetbloom"), std::string::npos) << wrong.err;
    Printed tiny = RunPrinting(dir.Path(), "--headless --size 64x64");
    EXPECT_EQ(tiny.status, 2);
    EXPECT_NE(tiny.err.find("too small to play"), std::string::npos) << tiny.err;
    const std::string data = (dir.Path() / "data").string();
    Printed equals = RunPrinting(dir.Path(), "--headless --frames=5 --data-dir=" + data);
    EXPECT_EQ(equals.status, 0) << equals.err;
    // The log must name the folder given after the equals sign, and the store must then exist in
    // it, which shows that the value was parsed and used.
    EXPECT_NE(equals.err.find("data " + data), std::string::npos) << equals.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() / "data/prefs.sqlite3"));
}

}  // namespace vb::test
