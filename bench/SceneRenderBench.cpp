/*
 * Measures what the render system adds on top of raw SDL drawing, and separately how long the
 * game's SVG pictures take to rasterise. The first two benchmarks draw the same number of quads
 * from the same kind of textures and time them through the shared TimeFrames. Each leaves its mean
 * in a global, and PrintRatio compares the two at process exit. The SVG benchmark keeps its own
 * clock and prints its own line.
 */
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/HeadlessContext.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/SdlContext.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/RenderDevice.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/SpriteCache.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace {

constexpr int SPRITES = 500;
// Fewer textures than sprites, handed out in turn by index: sprite 7 uses texture 7 % 6 = 1.
constexpr int TEXTURES = 6;

// Each texture gets its own share of red, from 0 for the first to 5/6 for the last, over a green
// and blue gradient. The alpha of 0.8 makes the quads translucent, so overlaps have to be blended.
std::vector<std::shared_ptr<vb::Texture>> Textures(SDL_Renderer* renderer) {
    std::vector<std::shared_ptr<vb::Texture>> textures;
    for (int t = 0; t < TEXTURES; ++t) {
        vb::RgbaImage image(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                image.Set(x, y, vb::Color(t / float(TEXTURES), x / 64.0f, y / 64.0f, 0.8f));
        textures.push_back(vb::Texture::FromImage(renderer, image, "bench"));
    }
    return textures;
}

// Waits for the GPU so a frame's time includes its drawing, not just its queueing.
void Finish(SDL_Renderer* renderer) {
    uint8_t pixel[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
}

// Mean frame times kept past the end of the benchmarks, for PrintRatio; zero means that benchmark
// gave no result.
double g_systemFrameMs = 0;
double g_bareFrameMs = 0;

void PrintRatio() {
    // Also keeps the ratio below from dividing by zero when the bare benchmark did not run.
    if (g_systemFrameMs <= 0 || g_bareFrameMs <= 0) return;
    std::printf(
        "SceneRenderBench: %d sprites at 1080 x 1920: render system %.3f ms a frame, bare "
        "SDL_RenderGeometry %.3f ms, ratio %.2f\n",
        SPRITES, g_systemFrameMs, g_bareFrameMs, g_systemFrameMs / g_bareFrameMs);
}

// Runs body and waits for its drawing in each iteration, and returns the mean milliseconds, or 0
// with no iterations. Setup belongs before the call: whatever body does is counted.
template <class Body>
double TimeFrames(benchmark::State& state, SDL_Renderer* renderer, Body body) {
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        body();
        Finish(renderer);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    return state.iterations() ? total / static_cast<double>(state.iterations()) : 0;
}

// 500 sprites over six textures, scattered, turned and in mixed orders, one camera.
void BM_RenderSystemFrame500Sprites(benchmark::State& state) {
    vb::SdlContext* context = vb::bench::HeadlessContext();
    if (!context) {
        state.SkipWithError("no headless renderer");
        return;
    }
    vb::RenderDevice device(context->Renderer());
    auto textures = Textures(context->Renderer());
    vb::Engine engine;
    // The same seed in each call gives the same positions, angles and orders, so repeated runs
    // draw the same scene.
    vb::Random::Seed(3);
    vb::RenderSystem render;
    render.Install(engine, device);
    vb::GameObject& cameraObject = vb::GameObject::Create("Camera");
    // 19.2 units over 1920 pixels is 100 pixels a unit, so a sprite of 1.2 units covers 120
    // pixels, the same as the quads of the bare benchmark.
    cameraObject.AddComponent<vb::Camera>().SetOrthographicSize(9.6f);
    for (int i = 0; i < SPRITES; ++i) {
        vb::Sprite sprite;
        sprite.texture = textures[static_cast<size_t>(i % TEXTURES)];
        sprite.source = vb::PixelRect{0, 0, 64, 64};
        sprite.size = vb::Vector2(1.2f, 1.2f);
        vb::GameObject& object = vb::GameObject::Create("Sprite");
        object.GetTransform().SetPosition(
            {vb::Random::Range(-5.0f, 5.0f), vb::Random::Range(-9.0f, 9.0f), 0});
        object.GetTransform().SetLocalEulerAngles({0, 0, vb::Random::Range(0.0f, 360.0f)});
        auto& renderer = object.AddComponent<vb::SpriteRenderer>();
        renderer.SetSprite(std::make_shared<const vb::Sprite>(sprite));
        // Random orders mix the textures up, so the render system has real sorting to do and
        // cannot count on neighbours sharing a texture.
        renderer.SetSortingOrder(vb::Random::Range(-20, 20));
    }
    // One full frame takes the new objects through the engine before the clock starts. The timed
    // body then calls Render directly, which leaves the engine's own update out of the figure.
    engine.Frame(1.0f / 60.0f);
    g_systemFrameMs = TimeFrames(state, context->Renderer(), [&] { render.Render(device); });
    state.counters["drawn"] = render.LastDrawCount();
    // Detached by hand while the engine and device, both locals of this function, are still alive.
    render.Uninstall();
}
BENCHMARK(BM_RenderSystemFrame500Sprites)->Unit(benchmark::kMillisecond);

// The floor: the same number of quads straight to SDL_RenderGeometry, no scene, no sorting.
void BM_BareGeometry500Quads(benchmark::State& state) {
    vb::SdlContext* context = vb::bench::HeadlessContext();
    if (!context) {
        state.SkipWithError("no headless renderer");
        return;
    }
    SDL_Renderer* renderer = context->Renderer();
    vb::RenderDevice device(renderer);  // the same letterboxed reference view
    auto textures = Textures(renderer);
    vb::Random::Seed(3);
    // Four corners for each quad, one after another: quad 3 owns vertices 12 to 15. They are
    // filled once, outside the timed body, so only the submission and drawing are measured.
    std::vector<SDL_Vertex> quads(static_cast<size_t>(SPRITES) * 4);
    for (int i = 0; i < SPRITES; ++i) {
        float x = vb::Random::Range(0.0f, 1000.0f);
        float y = vb::Random::Range(0.0f, 1800.0f);
        SDL_Color c{255, 255, 255, 255};
        SDL_Vertex* v = &quads[static_cast<size_t>(i) * 4];
        v[0] = {{x, y}, c, {0, 0}};
        v[1] = {{x + 120, y}, c, {1, 0}};
        v[2] = {{x + 120, y + 120}, c, {1, 1}};
        v[3] = {{x, y + 120}, c, {0, 1}};
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2. The indices count from the
    // vertex pointer passed with each call, so this one list serves every quad.
    static const int INDICES[6] = {0, 1, 2, 0, 2, 3};
    // These draws go straight to SDL, so the blending has to be set on the textures themselves.
    for (auto& t : textures) SDL_SetTextureBlendMode(t->Native(), SDL_BLENDMODE_BLEND);
    g_bareFrameMs = TimeFrames(state, renderer, [&] {
        device.SetTarget(nullptr);
        device.Clear(vb::Color(0.2f, 0.3f, 0.5f));
        for (int i = 0; i < SPRITES; ++i) {
            // One call for each quad, without batching, even where a batch could be formed.
            SDL_RenderGeometry(renderer, textures[static_cast<size_t>(i % TEXTURES)]->Native(),
                               &quads[static_cast<size_t>(i) * 4], 4, INDICES, 6);
        }
    });
    // Benchmark runs the function several times while it settles: report the last figures.
    static bool registered = std::atexit(PrintRatio) == 0;
    benchmark::DoNotOptimize(registered);
}
BENCHMARK(BM_BareGeometry500Quads)->Unit(benchmark::kMillisecond);

// Every SVG under content/Sprites rasterised as the loader does (2x oversampling), once.
void BM_RasteriseAllContentSvg(benchmark::State& state) {
    vb::SdlContext* context = vb::bench::HeadlessContext();
    if (!context) {
        state.SkipWithError("no headless renderer");
        return;
    }
    // The paths are collected before the clock starts, so walking the folders is not part of the
    // time.
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(vb::Resources::DefaultRoot() / "Sprites"))
        if (entry.is_regular_file() && entry.path().extension() == ".svg")
            files.push_back(entry.path().string());
    vb::ImageLoader loader(context->Renderer(), nullptr);
    double totalMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (const std::string& file : files) {
            auto sprite = loader.LoadSprite(file);
            benchmark::DoNotOptimize(sprite);
        }
        // Adds up whole passes over the list; dividing by the iterations below gives the time of
        // one pass, not of one file.
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    state.counters["files"] = static_cast<double>(files.size());
    if (state.iterations()) {
        std::printf("SceneRenderBench: %zu SVG files rasterised in %.1f ms in all\n", files.size(),
                    totalMs / static_cast<double>(state.iterations()));
    }
}
// Fixed at one iteration, since a pass covers the whole folder and the framework would otherwise
// choose the count itself.
BENCHMARK(BM_RasteriseAllContentSvg)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
