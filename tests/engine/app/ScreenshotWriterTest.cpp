/*
 * Hands pictures to a writer and checks what reaches the disk and the log. Write may return with a
 * shot still in flight, so the tests call Finish before they look at files or log lines. Finish
 * also returns whether the writes succeeded, and the second test follows one failure through to
 * it.
 */
#include "engine/app/ScreenshotWriter.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/AtomicFile.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

namespace {
// A screen-like picture that differs from shot to shot.
RgbaImage Shot(int index) {
    RgbaImage image(64, 48);
    // Red moves one column per index and blue rises by 1/8, so shots 0 to 5 all differ and a
    // swapped file would not match.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.Set(x, y, Color((x + index) % 7 / 7.0f, y / 48.0f, index / 8.0f, 1));
    return image;
}

std::string Bytes(const std::vector<uint8_t>& png) {
    return std::string(png.begin(), png.end());
}

// The "screenshot NAME.png" lines, in the order they were logged.
class LoggedShots {
public:
    LoggedShots() {
        // The sink captures this, so the destructor must unset it before the members go. The lock
        // lets a line arrive on another thread while Lines copies the vector.
        Log::SetSink([this](std::string_view line) {
            std::lock_guard lock(_mutex);
            if (line.starts_with("screenshot ")) _lines.emplace_back(line);
        });
    }
    ~LoggedShots() { Log::SetSink({}); }
    std::vector<std::string> Lines() {
        std::lock_guard lock(_mutex);
        return _lines;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _lines;
};
}  // namespace

TEST(ScreenshotWriterTest, BackToBackShotsAreAllWrittenInOrderOneAtATime) {
    TempDir dir;
    LoggedShots logged;
    constexpr int SHOTS = 6;
    ScreenshotWriter writer;
    for (int i = 0; i < SHOTS; ++i) {
        writer.Write(dir.Path() / ("shot" + std::to_string(i) + ".png"), Shot(i));
        EXPECT_LE(writer.InFlight(), 1u);
    }
    ASSERT_TRUE(writer.Finish());
    EXPECT_EQ(writer.InFlight(), 0u);

    std::vector<std::string> expected;
    for (int i = 0; i < SHOTS; ++i) {
        std::string name = "shot" + std::to_string(i) + ".png";
        expected.push_back("screenshot " + name);
        AtomicFile::ReadResult file = AtomicFile::Load(dir.Path() / name);
        ASSERT_EQ(file.status, AtomicFile::ReadStatus::OK) << name;
        // The same bytes as encoding the picture directly.
        EXPECT_EQ(file.bytes, Bytes(ImageCodec::EncodePng(Shot(i)))) << name;
    }
    EXPECT_EQ(logged.Lines(), expected);
}

TEST(ScreenshotWriterTest, AFailedWriteIsReportedOnceAndTheOthersStillLand) {
    TempDir dir;
    ScreenshotWriter writer(2);
    writer.Write(dir.Path() / "missing_folder" / "lost.png", Shot(0));
    writer.Write(dir.Path() / "kept.png", Shot(1));
    // Making room twice with no new shot in between must not use up the failure: the first Finish
    // still returns false, the next one true.
    writer.MakeRoom();
    writer.MakeRoom();
    EXPECT_LE(writer.InFlight(), 1u);
    EXPECT_FALSE(writer.Finish());
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "kept.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing_folder" / "lost.png"));
    EXPECT_TRUE(writer.Finish()) << "the failure was already told";
}

}  // namespace vb::test
