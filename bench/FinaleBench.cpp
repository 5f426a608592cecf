/*
 * Measures taking a photo and showing an album page, and sets each beside bare TurboJPEG work on
 * the same data in the same run. Both benchmarks time their loops by hand and leave averages in
 * g_figures, which feed the counters and the summary printed at exit. The album benchmark writes
 * its photos to a temporary folder, makes that the data folder and removes it when done.
 */
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "bench/HeadlessContext.h"
#include "bench/PhotoScene.h"
#include "engine/core/Engine.h"
#include "engine/platform/SdlContext.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/SpriteCache.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/Prefs.h"
#include "game/core/UserData.h"
#include "game/steps/finale/CaptureImage.h"
#include "game/steps/finale/PhotoFiles.h"
#include "game/ui/AlbumPopup.h"

namespace {

// About 16.67 ms, the time one frame has at 60 frames a second.
constexpr double FRAME_MS = 1000.0 / 60.0;
// The summary text and a counter's name say "six" in words, so they have to change along with this
// number.
constexpr int PAGE = 6;

// The steady clock never runs backwards, so a change of the system time cannot distort a result.
double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

// TurboJPEG as our codec calls it, with nothing around it.
std::vector<uint8_t> BareEncode(tjhandle tj, const vb::RgbaImage& image) {
    // Given a null pointer and size 0, TurboJPEG allocates the buffer itself; it must be released
    // with tjFree, and only after the bytes are copied out.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    tjCompress2(tj, image.pixels.data(), image.width, image.width * 4, image.height, TJPF_RGBA,
                &out, &size, TJSAMP_420, vb::PhotoFiles::QUALITY, TJFLAG_ACCURATEDCT);
    std::vector<uint8_t> bytes(out, out + size);
    tjFree(out);
    return bytes;
}

// Average milliseconds per photo or per page of six. Zero means not measured: PrintFigures leaves
// out a line unless both of its figures are above zero, which also keeps its ratios from dividing
// by zero.
struct Figures {
    double captureMs = 0;
    double bareEncodeMs = 0;
    double pageMs = 0;
    double bareDecodeMs = 0;
};
// Plain data with no destructor to run, so the exit handler can still read it.
Figures g_figures;

void PrintFigures() {
    const Figures& f = g_figures;
    if (f.captureMs > 0 && f.bareEncodeMs > 0)
        std::printf(
            "FinaleBench: photo 720 x 980: render + read back + encode %.2f ms, bare TurboJPEG "
            "encode of the same pixels %.2f ms, ratio %.2f\n",
            f.captureMs, f.bareEncodeMs, f.captureMs / f.bareEncodeMs);
    if (f.pageMs > 0 && f.bareDecodeMs > 0)
        std::printf(
            "FinaleBench: album page of %d photos (read, thumbnail decode, upload) %.2f ms, six "
            "bare full TurboJPEG decodes %.2f ms, ratio %.2f; a page turn %s a %.1f ms frame\n",
            PAGE, f.pageMs, f.bareDecodeMs, f.pageMs / f.bareDecodeMs,
            f.pageMs <= FRAME_MS ? "fits in" : "does not fit in", FRAME_MS);
}

// What the photo step does after its button: render the capture camera into a 720 x 980
// texture, read it back and encode it at quality 75.
void BM_CapturePathRenderReadEncode(benchmark::State& state) {
    vb::SdlContext* context = vb::bench::HeadlessContext();
    if (!context) {
        state.SkipWithError("no headless renderer");
        return;
    }
    vb::RenderDevice device(context->Renderer());
    vb::ImageLoader loader(context->Renderer(), nullptr);
    double total = 0;
    {
        vb::bench::PhotoScene scene(device, loader);
        vb::RgbaImage last;
        for (auto _ : state) {
            // The hand-held clock stops before the picture is put aside, so captureMs leaves that
            // move out, while the benchmark's own time includes it.
            auto start = std::chrono::steady_clock::now();
            std::optional<vb::RgbaImage> photo =
                vb::CaptureImage::RenderWithRenderSystem(*scene.camera);
            std::vector<uint8_t> jpeg =
                photo ? vb::ImageCodec::EncodeJpeg(*photo, vb::PhotoFiles::QUALITY)
                      : std::vector<uint8_t>();
            total += Ms(start);
            benchmark::DoNotOptimize(jpeg);
            // The last picture is kept so that the bare encode below works on pixels the capture
            // really produced.
            if (photo) last = std::move(*photo);
        }
        if (last.Empty()) state.SkipWithError("the capture camera gave no picture");
        // The floor, in the same run: the same pixels through TurboJPEG alone.
        tjhandle tj = tjInitCompress();
        const int rounds = 20;
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < rounds && !last.Empty(); ++i)
            benchmark::DoNotOptimize(BareEncode(tj, last));
        g_figures.bareEncodeMs = Ms(start) / rounds;
        tjDestroy(tj);
    }
    // `total` covers the whole loop, so 30 passes taking 300 ms give 10 ms. The test avoids
    // dividing by zero when no pass ran.
    g_figures.captureMs = state.iterations() ? total / static_cast<double>(state.iterations()) : 0;
    state.counters["bare_encode_ms"] = g_figures.bareEncodeMs;
    state.counters["ratio"] =
        g_figures.bareEncodeMs > 0 ? g_figures.captureMs / g_figures.bareEncodeMs : 0;
}
// With a fixed count the library does not call the function again with growing counts, which would
// repeat the set-up and the bare encodes.
BENCHMARK(BM_CapturePathRenderReadEncode)->Unit(benchmark::kMillisecond)->Iterations(30);

// A photo of the game's kind: soft gradients with some detail, JPEG quality 75.
std::vector<uint8_t> PhotoBytes(int n) {
    vb::RgbaImage image(vb::PhotoFiles::WIDTH, vb::PhotoFiles::HEIGHT);
    // Red and green rise smoothly across and down. Blue takes the low six bits of x ^ y ^ n,
    // scaled to 0 to 1: x 5, y 3, n 1 give 7 / 63, about 0.11. As `n` enters the pattern, the six
    // photos differ.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.Set(x, y, vb::Color(x / 720.0f, y / 980.0f, ((x ^ y ^ n) & 63) / 63.0f, 1));
    return vb::ImageCodec::EncodeJpeg(image, vb::PhotoFiles::QUALITY);
}

// One album page as the album shows it: six photo files read, decoded at thumbnail scale and
// uploaded as textures.
void BM_AlbumPageSixPhotos(benchmark::State& state) {
    vb::SdlContext* context = vb::bench::HeadlessContext();
    if (!context) {
        state.SkipWithError("no headless renderer");
        return;
    }
    // The process id keeps two runs at the same time from overwriting or removing each other's
    // photos.
    const auto dir =
        std::filesystem::temp_directory_path() / ("vb-finale-bench-" + std::to_string(::getpid()));
    // An output stream creates no folders, so the one for the photos has to be there before the
    // first is written.
    std::filesystem::create_directories(dir / "CaptureImage");
    vb::AppPaths::SetDataDir(dir.string());
    // A copy in memory of what goes to disk, so the bare decodes later need no file access.
    std::vector<std::vector<uint8_t>> files;
    for (int n = 0; n < PAGE; ++n) {
        files.push_back(PhotoBytes(n));
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the file is read back.
        std::ofstream(vb::PhotoFiles::PathOf(n), std::ios::binary)
            .write(reinterpret_cast<const char*>(files.back().data()),
                   static_cast<std::streamsize>(files.back().size()));
    }
    vb::RenderDevice device(context->Renderer());
    double total = 0;
    {
        vb::Engine engine;
        vb::RenderSystem render;
        render.Install(engine, device);
        for (auto _ : state) {
            // One reading spans the six photos, so pageMs is the time for a page and not for a
            // photo.
            auto start = std::chrono::steady_clock::now();
            for (int n = 0; n < PAGE; ++n) {
                auto thumb = vb::AlbumPopup::LoadThumbnail(n, 227, 309);
                auto texture = thumb ? vb::AlbumPopup::Upload(*thumb, "bench") : nullptr;
                benchmark::DoNotOptimize(texture);
            }
            total += Ms(start);
        }
        // Detached while the engine is still alive.
        render.Uninstall();
    }
    g_figures.pageMs = state.iterations() ? total / static_cast<double>(state.iterations()) : 0;
    // The floor, in the same run: six full decodes of the same bytes, already in memory.
    tjhandle tj = tjInitDecompress();
    // Room for one full RGBA picture, 720 x 980 x 4 = 2,822,400 bytes. Each decode overwrites it,
    // so allocation stays out of the timed part.
    std::vector<uint8_t> pixels(static_cast<size_t>(vb::PhotoFiles::WIDTH) *
                                vb::PhotoFiles::HEIGHT * 4);
    const int rounds = 10;
    auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r)
        for (const auto& bytes : files)
            tjDecompress2(tj, bytes.data(), bytes.size(), pixels.data(), vb::PhotoFiles::WIDTH, 0,
                          vb::PhotoFiles::HEIGHT, TJPF_RGBA, TJFLAG_ACCURATEDCT);
    // Dividing by the rounds alone leaves the time of six decodes, which compares directly with
    // one page.
    g_figures.bareDecodeMs = Ms(start) / rounds;
    tjDestroy(tj);
    std::filesystem::remove_all(dir);
    state.counters["bare_six_decodes_ms"] = g_figures.bareDecodeMs;
    state.counters["fits_frame"] = g_figures.pageMs <= FRAME_MS ? 1 : 0;
    // The static makes the registration happen once, however often the library calls this
    // function. The summary waits for exit, so it has the capture figures too, whichever benchmark
    // ran first.
    static bool registered = std::atexit(PrintFigures) == 0;
    benchmark::DoNotOptimize(registered);
}
BENCHMARK(BM_AlbumPageSixPhotos)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
