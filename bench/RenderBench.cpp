#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/platform/SdlContext.h"
#include "engine/render/Affine2D.h"
#include "engine/render/MaskCompositor.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace {

using namespace vb;

// A headless context for one benchmark run; null (and the run skipped) when it cannot start.
std::unique_ptr<SdlContext> StartHeadless(benchmark::State& state) {
    SdlContextOptions options;
    options.headless = true;
    std::string error;
    auto context = SdlContext::Create(options, error);
    if (!context) state.SkipWithError(("headless renderer cannot start: " + error).c_str());
    return context;
}

std::shared_ptr<Texture> Disc(SDL_Renderer* renderer, int size) {
    RgbaImage image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = (x + 0.5f) / size - 0.5f;
            float dy = (y + 0.5f) / size - 0.5f;
            image.Set(x, y, dx * dx + dy * dy <= 0.25f ? Color(1, 0.6f, 0.7f, 1) : Color::Clear());
        }
    }
    return Texture::FromImage(renderer, image, "bench");
}

// Waits for the GPU: a one-pixel read-back cannot return before the frame is drawn.
void Finish(RenderTexture& target) {
    auto pixel = target.ReadPixels(PixelRect{0, 0, 1, 1});
    benchmark::DoNotOptimize(pixel);
}

// One frame of 1,000 turned, tinted, alpha-blended 128 x 128 sprites into a reference-sized
// render texture, including the clear and the wait for the GPU. Wall time: the software GL
// rasterises on threads of its own.
void BM_ThousandQuadsIntoReferenceTarget(benchmark::State& state) {
    auto context = StartHeadless(state);
    if (!context) return;
    RenderDevice device(context->Renderer());
    RenderTexture target(context->Renderer(), 1080, 1920);
    auto sprite = Disc(context->Renderer(), 128);
    const int quads = 1000;
    for (auto _ : state) {
        device.SetTarget(&target);
        device.Clear(Color(0.9f, 0.9f, 1, 1));
        for (int i = 0; i < quads; ++i) {
            Vector2 at(static_cast<float>((i * 97) % 1080), static_cast<float>((i * 193) % 1920));
            Affine2D place = Affine2D::TRS(at, static_cast<float>(i % 360), {1, 1});
            device.DrawQuad(*sprite, place.MapQuad({128, 128}, {0.5f, 0.5f}), Color(1, 1, 1, 0.8f),
                            BlendMode::NORMAL);
        }
        Finish(target);
    }
    state.counters["quads/s"] = benchmark::Counter(static_cast<double>(quads),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ThousandQuadsIntoReferenceTarget)->Unit(benchmark::kMillisecond)->UseRealTime();

// One masked layer per frame: a brush stamp into a 512 x 512 mask, the compose pass and the
// composed quad drawn into the reference target.
void BM_MaskedLayerFrame(benchmark::State& state) {
    auto context = StartHeadless(state);
    if (!context) return;
    RenderDevice device(context->Renderer());
    RenderTexture target(context->Renderer(), 1080, 1920);
    RenderTexture mask(context->Renderer(), 512, 512);
    MaskCompositor compositor(context->Renderer());
    auto art = Disc(context->Renderer(), 512);
    Sprite brush;
    brush.texture = Disc(context->Renderer(), 64);
    brush.source = PixelRect{0, 0, 64, 64};
    device.SetTarget(&mask);
    device.Clear(Color::Clear());
    int frame = 0;
    for (auto _ : state) {
        device.DrawStamp(mask, brush, Vector2(static_cast<float>(frame * 7 % 512), 256),
                         Vector2(64, 64));
        device.SetTarget(&target);
        device.Clear(Color::White());
        compositor.DrawMasked(
            device, *art, PixelRect{0, 0, 512, 512}, mask, MaskEffect::SHOW_WHERE_PAINTED,
            Affine2D::Translation({540, 960}).MapQuad({512, 512}, {0.5f, 0.5f}), Color::White());
        Finish(target);
        ++frame;
    }
}
BENCHMARK(BM_MaskedLayerFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// What one picture's upload costs a frame: the texture made from finished pixels, drawn once
// into a small target and waited for (the driver may copy late), then let go. The sizes are
// a doll's body and a full-screen background at the densest framing, and a 512 px item.
void BM_PictureUpload(benchmark::State& state) {
    auto context = StartHeadless(state);
    if (!context) return;
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    RenderDevice device(context->Renderer());
    RenderTexture target(context->Renderer(), 64, 64);
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.Set(x, y, Color(1, 0.6f, 0.7f, (x ^ y) % 2));
    for (auto _ : state) {
        auto texture = Texture::FromImage(context->Renderer(), image, "bench");
        device.SetTarget(&target);
        device.DrawQuad(*texture, Affine2D::Translation({32, 32}).MapQuad({64, 64}, {0.5f, 0.5f}),
                        Color::White(), BlendMode::NORMAL);
        Finish(target);
    }
    state.counters["MiB/s"] = benchmark::Counter(4.0 * width * height / (1 << 20),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PictureUpload)
    ->Args({888, 3776})
    ->Args({1200, 2100})
    ->Args({512, 512})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
