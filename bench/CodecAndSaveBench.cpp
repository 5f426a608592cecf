#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/Prefs.h"
#include "game/core/UserData.h"

namespace vb {

namespace {
RgbaImage PhotoFrame() {
    RgbaImage image(720, 980);
    for (int y = 0; y < 980; ++y)
        for (int x = 0; x < 720; ++x) image.Set(x, y, Color(x / 720.0f, y / 980.0f, 0.6f, 1));
    return image;
}
}  // namespace

// A 720 x 980 photo at quality 75 through our codec.
static void BM_PhotoJpegThroughOurCodec(benchmark::State& state) {
    RgbaImage image = PhotoFrame();
    for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::EncodeJpeg(image, 75));
}
BENCHMARK(BM_PhotoJpegThroughOurCodec)->Unit(benchmark::kMillisecond);

// The same pixels through a bare TurboJPEG call, to show what our path adds.
static void BM_PhotoJpegBareTurboJpeg(benchmark::State& state) {
    RgbaImage image = PhotoFrame();
    tjhandle tj = tjInitCompress();
    for (auto _ : state) {
        unsigned char* out = nullptr;
        unsigned long size = 0;
        tjCompress2(tj, image.pixels.data(), 720, 0, 980, TJPF_RGBA, &out, &size, TJSAMP_420, 75,
                    TJFLAG_FASTDCT);
        benchmark::DoNotOptimize(size);
        tjFree(out);
    }
    tjDestroy(tj);
}
BENCHMARK(BM_PhotoJpegBareTurboJpeg)->Unit(benchmark::kMillisecond);

// 1,000 saves of a full set of dress-up choices, each written atomically to disk.
static void BM_SavePlayData(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "vb-bench-save";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    AppPaths::SetDataDir(dir.string());
    (void)Prefs::Open(dir);
    {
        Engine engine;
        UserData& data = *UserData::Instance();
        int slot = 0;
        for (auto _ : state) data.SavePlayData({slot % 5, slot % 3}, slot++ % 14);
    }
    Prefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SavePlayData)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace vb
