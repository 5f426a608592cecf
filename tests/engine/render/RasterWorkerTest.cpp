#include "engine/render/RasterWorker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/PictureCache.h"
#include "engine/render/SvgRaster.h"
#include "tests/engine/storage/TempDir.h"

namespace vb {

namespace {
// Curves, a stroke and a gradient: edges where antialiasing and blending show any difference.
const std::string DRAWING =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80">)"
    R"(<defs><linearGradient id="g" x1="0" x2="1"><stop offset="0" stop-color="#f0a0c0"/>)"
    R"(<stop offset="1" stop-color="#8040a0"/></linearGradient></defs>)"
    R"svg(<ellipse cx="45" cy="40" rx="38" ry="30" fill="url(#g)"/>)svg"
    R"(<path d="M70 10 C110 20 100 70 60 72" fill="none" stroke="#305080" stroke-width="5"/>)"
    R"(</svg>)";

std::shared_ptr<const std::string> Text(const std::string& svg) {
    return std::make_shared<const std::string>(svg);
}

// Waits without taking the job over, so a worker thread is the one that makes it.
void AwaitWorker(RasterWorker::Job& job) {
    while (!job.IsDone()) std::this_thread::yield();
}
}  // namespace

struct WorkerSizeCase {
    const char* name;
    int width;
    int height;
};

class RasterWorkerPixelsTest : public ::testing::TestWithParam<WorkerSizeCase> {};

TEST_P(RasterWorkerPixelsTest, AreTheSameAsRasterisingOnTheMainThread) {
    const WorkerSizeCase& size = GetParam();
    // Several at once, so both threads rasterise side by side.
    std::vector<std::shared_ptr<RasterWorker::Job>> jobs;
    for (int i = 0; i < 4; ++i)
        jobs.push_back(RasterWorker::Submit(Text(DRAWING), 1, size.width, size.height));
    std::optional<RgbaImage> direct = SvgRaster::Rasterize(DRAWING, size.width, size.height, "t");
    ASSERT_TRUE(direct);
    for (const auto& job : jobs) {
        AwaitWorker(*job);
        ASSERT_TRUE(job->Image());
        EXPECT_FALSE(job->FromCache());
        EXPECT_EQ(job->Image()->width, size.width);
        EXPECT_EQ(job->Image()->height, size.height);
        EXPECT_EQ(job->Image()->pixels, direct->pixels);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RasterWorkerPixelsTest,
                         ::testing::Values(WorkerSizeCase{"Native", 120, 80},
                                           WorkerSizeCase{"Small", 31, 21},
                                           WorkerSizeCase{"Large", 960, 640}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RasterWorkerTest, AJobWaitedForBeforeAnyThreadStartsItIsMadeHereAndOnlyOnce) {
    const int64_t before = RasterWorker::Rasterisations();
    std::shared_ptr<RasterWorker::Job> queued;
    {
        RasterWorker::Hold hold;  // no thread can take it
        queued = RasterWorker::Submit(Text(DRAWING), 1, 60, 40);
        EXPECT_FALSE(queued->IsDone());
        RasterWorker::Wait(*queued);
        EXPECT_TRUE(queued->IsDone());
        ASSERT_TRUE(queued->Image());
        EXPECT_EQ(queued->Image()->width, 60);
    }
    // The threads meet it in the queue before the marker and skip it: it was made once.
    auto marker = RasterWorker::Submit(Text(DRAWING), 1, 8, 8);
    AwaitWorker(*marker);
    EXPECT_EQ(RasterWorker::Rasterisations() - before, 2);
}

TEST(RasterWorkerTest, AnUnreadableDrawingGivesNoPixelsAndSaysWhy) {
    auto job = RasterWorker::Submit(Text("<svg this is not"), 2, 10, 10);
    RasterWorker::Wait(*job);
    EXPECT_FALSE(job->Image());
    EXPECT_FALSE(job->Error().empty());
}

TEST(RasterWorkerTest, PixelsTheCacheHoldsAreReadNotRasterised) {
    TempDir dir;
    PictureCache::SetFolder(dir.Path());
    std::optional<RgbaImage> made = SvgRaster::Rasterize(DRAWING, 60, 40, "t");
    ASSERT_TRUE(made);
    const uint64_t key = PictureCache::ContentKey(DRAWING);
    PictureCache::Store(key, *made);
    PictureCache::Flush();
    const int64_t before = RasterWorker::Rasterisations();
    auto job = RasterWorker::Submit(Text(DRAWING), key, 60, 40);
    AwaitWorker(*job);
    PictureCache::SetFolder({});
    ASSERT_TRUE(job->Image());
    EXPECT_TRUE(job->FromCache());
    EXPECT_EQ(job->Image()->pixels, made->pixels);
    EXPECT_EQ(RasterWorker::Rasterisations(), before);
}

// A picture asked ahead and then not wanted (a denser one asked instead, its drawing gone) was
// made again at every start.
TEST(RasterWorkerTest, APictureMadeAndLetGoIsStillKeptForTheNextStart) {
    TempDir dir;
    PictureCache::SetFolder(dir.Path());
    const uint64_t key = PictureCache::ContentKey(DRAWING);
    auto job = RasterWorker::Submit(Text(DRAWING), key, 60, 40);
    AwaitWorker(*job);
    RasterWorker::Cancel(*job);
    PictureCache::Flush();
    std::optional<RgbaImage> kept = PictureCache::Load(key, 60, 40);
    PictureCache::SetFolder({});
    ASSERT_TRUE(kept);
    std::optional<RgbaImage> fresh = SvgRaster::Rasterize(DRAWING, 60, 40, "t");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(kept->pixels, fresh->pixels);
}

TEST(RasterWorkerTest, ACancelledJobIsSkippedUnlessSomeoneWaitsForIt) {
    std::shared_ptr<RasterWorker::Job> dropped;
    {
        RasterWorker::Hold hold;  // still queued when it is cancelled
        dropped = RasterWorker::Submit(Text(DRAWING), 1, 60, 40);
        RasterWorker::Cancel(*dropped);
    }
    // The threads meet it in the queue before the marker: once the marker is made, every
    // thread is past it, and it was never made.
    auto marker = RasterWorker::Submit(Text(DRAWING), 1, 8, 8);
    AwaitWorker(*marker);
    EXPECT_FALSE(dropped->IsDone());
    RasterWorker::Wait(*dropped);
    EXPECT_TRUE(dropped->Image());
}

}  // namespace vb
