#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/harness/refpics/ScenarioFile.h"
#include "tests/support/CaseName.h"

namespace vb::test {

namespace {
namespace fs = std::filesystem;

const fs::path CONTENT = fs::path(VB_SOURCE_DIR) / "content";
const fs::path SCENARIOS = fs::path(VB_SOURCE_DIR) / "tests/refpics/scenarios";

using Kind = Scenario::Action::Kind;
}  // namespace

// A step is found by its name in the sequence, so a sequence that gains steps still starts the
// scenario on the same screen.
TEST(ScenarioFileTest, AStepPreferenceIsTheStepsPlaceInTheSequence) {
    const char* text =
        "pref currentStep Sequences/Doll_0 Steps/Finale/SelectBg\n"
        "pref isClearData 0\n"
        "run\n";
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(ScenarioFile::Parse(text, CONTENT, scenario, error)) << error;
    ASSERT_EQ(scenario.actions.size(), 3u);
    const int index = ScenarioFile::StepIndex(CONTENT, "Sequences/Doll_0", "Steps/Finale/SelectBg");
    EXPECT_GT(index, 0);
    EXPECT_EQ(scenario.actions[0].value, index);
    EXPECT_EQ(ScenarioFile::StepIndex(CONTENT, "Sequences/Doll_0", "Steps/NoSuchStep"), -1);
    EXPECT_EQ(ScenarioFile::StepIndex(CONTENT, "Sequences/NoSuchDoll", "Steps/Finale/SelectBg"),
              -1);
}

// Each run takes the size set above it and the indented lines below it as its script.
TEST(ScenarioFileTest, ARunTakesTheSizeAboveItAndTheIndentedLinesBelow) {
    const char* text =
        "run --autoplay 1\n"
        "size 768x1024\n"
        "tolerance 4 0.001\n"
        "run --scene GD\n"
        "    wait 1.0   # a comment the game reads\n"
        "\n"
        "    screenshot start\n"
        "copy CaptureImage/CameraCapture_0.jpg CaptureImage/CameraCapture_1.jpg\n";
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(ScenarioFile::Parse(text, CONTENT, scenario, error)) << error;
    ASSERT_EQ(scenario.actions.size(), 3u);
    EXPECT_EQ(scenario.actions[0].first, "360x640");
    EXPECT_EQ(scenario.actions[0].second, "");
    EXPECT_EQ(scenario.actions[0].arguments, (std::vector<std::string>{"--autoplay", "1"}));
    EXPECT_EQ(scenario.actions[1].first, "768x1024");
    EXPECT_EQ(scenario.actions[1].second,
              "wait 1.0   # a comment the game reads\nscreenshot start\n");
    EXPECT_EQ(scenario.actions[2].kind, Kind::COPY);
    EXPECT_EQ(scenario.tolerance.channel, 4);
    EXPECT_DOUBLE_EQ(scenario.tolerance.pixelShare, 0.001);
}

struct BadScenario {
    const char* name;
    const char* text;
    const char* error;  // the start of the message
};

class ScenarioFileErrors : public ::testing::TestWithParam<BadScenario> {};

TEST_P(ScenarioFileErrors, NameTheLineAndWhatIsWrong) {
    Scenario scenario;
    std::string error;
    EXPECT_FALSE(ScenarioFile::Parse(GetParam().text, CONTENT, scenario, error));
    EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
}

const BadScenario BAD[] = {
    {"ScriptWithoutARun", "pref isClearData 0\n    wait 1\nrun\n", "2: a script line with no run"},
    {"UnknownStep", "pref currentStep Sequences/Doll_0 Steps/Nothing\nrun\n", "1: no such step"},
    {"FileOutsideTheDataFolder", "file ../prefs.txt x\nrun\n", "1: file PATH TEXT"},
    {"AbsoluteCopy", "copy /etc/passwd UserData/x\nrun\n", "1: copy FROM TO"},
    {"BadSize", "size 360\nrun\n", "1: a size is WxH"},
    {"ShareOverOne", "tolerance 8 2\nrun\n", "1: the share is between 0 and 1"},
    {"UnknownDirective", "wait 1\nrun\n", "1: unknown directive"},
    {"NoRun", "pref isClearData 0\n", "0: the scenario runs no game"},
};

INSTANTIATE_TEST_SUITE_P(ScenarioFile, ScenarioFileErrors, ::testing::ValuesIn(BAD), CaseNamed{});

// Every scenario of the reference-picture test reads, so a sequence or step renamed by a
// content change fails here with the line, not in the middle of a picture run.
TEST(ScenarioFileTest, EveryScenarioOfThePictureTestReads) {
    int read = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(SCENARIOS)) {
        Scenario scenario;
        std::string error;
        EXPECT_TRUE(ScenarioFile::Read(entry.path(), CONTENT, scenario, error)) << error;
        EXPECT_EQ(scenario.name, entry.path().stem().string());
        ++read;
    }
    EXPECT_GT(read, 0);
}

}  // namespace vb::test
