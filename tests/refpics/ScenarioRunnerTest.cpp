#include "tests/harness/refpics/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/steps/finale/CaptureImage.h"
#include "game/ui/AlbumPopup.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/harness/refpics/ScenarioFile.h"

namespace vb::test {

namespace {
namespace fs = std::filesystem;

// Doll 0 resumed on her photo step, the photo taken.
const char* const PHOTO = R"(size 180x320
pref currentStep Sequences/Doll_0 Steps/Finale/CaptureImage
pref latestStep Sequences/Doll_0 Steps/Finale/CaptureImage
pref isClearData 0
run
    waitfor BtnPlay 10
    click BtnPlay
    waitfor BtnCapture 15
    click BtnCapture
    wait 2
    screenshot after_photo
    quit
)";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

// Whether the photo is taken depends on the disk's free space: a machine whose disk is nearly
// full would show the low-storage question instead and every later picture would differ. The
// runs are told the same room on every machine, above what the game asks for.
TEST(ScenarioRunnerTest, EveryMachineRunsTheGameWithTheSameFreeSpace) {
    static_assert(ScenarioRunner::FREE_MEGABYTES > CaptureImage::LOW_STORAGE_MB);
    static_assert(ScenarioRunner::FREE_MEGABYTES > AlbumPopup::LOW_STORAGE_MB);
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(ScenarioFile::Parse(PHOTO, fs::path(VB_SOURCE_DIR) / "content", scenario, error))
        << error;
    scenario.name = "photo";
    TempDir dir;
    ScenarioRunner runner(VB_TEST_BIN, dir.Path() / "photo");
    ASSERT_TRUE(runner.Play(scenario)) << runner.Error();
    EXPECT_EQ(runner.Shots().count("after_photo"), 1u);
    EXPECT_TRUE(fs::is_regular_file(dir.Path() / "photo/data/CaptureImage/CameraCapture_0.jpg"));
    const std::string log = ReadAll(dir.Path() / "photo/run1.log");
    EXPECT_NE(log.find("Available space " + std::to_string(ScenarioRunner::FREE_MEGABYTES)),
              std::string::npos)
        << log;
}

}  // namespace vb::test
