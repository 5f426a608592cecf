/*
 * Checks the text form of recorded input: a recording survives Serialize and Parse unchanged,
 * malformed text is refused with the place named, and Load turns away paths that are not ordinary
 * files of acceptable size. Parse and Load share one pattern, returning false and filling the
 * error string.
 */
#include "engine/harness/InputRecording.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/CaseName.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

using Kind = InputRecording::Event::Kind;

TEST(InputRecordingTest, WritesAndReadsBackEveryEventBitForBit) {
    InputRecording recording;
    // The positions include values such as 1/3 that have no short decimal form, so printing too
    // few digits would show up. Two events share frame 4 and two share frame 13: equal frames are
    // allowed and their order must be kept.
    recording.events = {{3, Kind::DOWN, {540.123456f, 1.0f / 3.0f}},
                        {4, Kind::MOVE, {-0.0001f, 1919.99f}},
                        {4, Kind::UP, {7, 8}},
                        {9, Kind::FOCUS_LOST, {}},
                        {12, Kind::FOCUS_GAINED, {}},
                        {13, Kind::WHEEL, {0.1f, -3}},
                        {13, Kind::BACK, {}}};
    recording.endFrame = 20;
    InputRecording back;
    std::string error;
    ASSERT_TRUE(InputRecording::Parse(recording.Serialize(), back, error)) << error;
    // Stops the test on a size mismatch, since the loop indexes both lists.
    ASSERT_EQ(back.events.size(), recording.events.size());
    for (size_t i = 0; i < back.events.size(); ++i) {
        EXPECT_EQ(back.events[i].frame, recording.events[i].frame) << i;
        EXPECT_EQ(back.events[i].kind, recording.events[i].kind) << i;
        // EXPECT_EQ on floats is exact; a tolerance would hide lost digits and let a replay drift
        // from its recording.
        EXPECT_EQ(back.events[i].position.x, recording.events[i].position.x) << i;
        EXPECT_EQ(back.events[i].position.y, recording.events[i].position.y) << i;
    }
    EXPECT_EQ(back.endFrame, 20);
}

struct BadRecording {
    const char* name;
    const char* text;
    const char* where;
};

class InputRecordingBadTest : public ::testing::TestWithParam<BadRecording> {};

TEST_P(InputRecordingBadTest, IsRefusedWithItsLine) {
    InputRecording out;
    std::string error;
    EXPECT_FALSE(InputRecording::Parse(GetParam().text, out, error));
    EXPECT_NE(error.find(GetParam().where), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputRecordingBadTest,
    ::testing::Values(
        BadRecording{"NoHeader", "1 down 2 3\n4 end\n", "first line"},
        BadRecording{"UnknownEvent", "velvetbloom input 1\n1 wiggle 2 3\n4 end\n", "line 2"},
        BadRecording{"FramesGoBack", "velvetbloom input 1\n5 down 1 1\n4 up 1 1\n9 end\n",
                     "line 3"},
        BadRecording{"ExtraWords", "velvetbloom input 1\n1 up 1 1 1\n4 end\n", "line 2"},
        BadRecording{"WheelWithoutSteps", "velvetbloom input 1\n1 wheel 2\n4 end\n", "line 2"},
        BadRecording{"BackWithWords", "velvetbloom input 1\n1 back now\n4 end\n", "line 2"},
        BadRecording{"EventAfterEnd", "velvetbloom input 1\n4 end\n5 down 1 1\n", "line 3"},
        BadRecording{"NoEnd", "velvetbloom input 1\n1 down 1 1\n", "no end line"},
        BadRecording{"EndsBeforeItsEvents", "velvetbloom input 1\n9 down 1 1\n3 end\n", "line 3"}),
    CaseNamed());

// A device, a FIFO or a huge file given to --replay is refused at once, never read to the end.
TEST(InputRecordingTest, LoadRefusesWhatIsNotARecordingFileWithoutReadingIt) {
    TempDir dir;
    const std::filesystem::path fifo = dir.Path() / "fifo";
    // Opening a FIFO for reading normally blocks until a writer appears, and there is none here,
    // so a mistake in Load would hang the test rather than fail it. Mode 0600 lets the owner read
    // it, so permissions are not the reason for the refusal.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path big = dir.Path() / "big";
    std::ofstream(big) << "velvetbloom input 1\n";
    // One byte over the limit is enough. The header is valid, and the expected message tells a
    // refusal for size from a parse error over the zero bytes that fill the rest.
    std::filesystem::resize_file(big, InputRecording::MAX_BYTES + 1);
    const std::vector<std::string> paths = {"/dev/zero", "/dev/urandom", fifo.string(),
                                            big.string(), dir.Path().string()};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        InputRecording out;
        std::string error;
        EXPECT_FALSE(InputRecording::Load(path, out, error));
        EXPECT_NE(error.find("not a readable file"), std::string::npos) << error;
    }
}

}  // namespace vb::test
