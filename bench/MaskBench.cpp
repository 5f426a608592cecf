/*
 * Times full engine frames in two scenes that differ only in how the dirt is drawn, and reports
 * the gap between them. Each benchmark builds its own Scene on the shared headless context, runs
 * it through TimeFrames and leaves its mean frame time in g_figures. Print reads those figures at
 * process exit, so a comparison appears only when both benchmarks ran in the same process.
 */
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/HeadlessContext.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/SdlContext.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Layers.h"
#include "engine/scene2d/MaskedQuadRenderer.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/SpriteCache.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/steps/paint/MaskTexture.h"

// What one paint-through layer costs a frame at 1080 x 1920 headless: the face framing (160
// pixels a unit) with a backdrop and the dirt layer, once wiped through a mask whose camera
// draws a moving stamp, once drawn as a plain sprite.
namespace {

// SDL queues draw calls, so a clock stopped right after them could miss the drawing itself.
// Reading one pixel back forces the queue to be carried out first; the pixel's value is thrown
// away.
void Finish(SDL_Renderer* renderer) {
    uint8_t pixel[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
}

// Kept outside the scenes, which are gone by the time Print runs. The framework may call a
// benchmark several times while it settles on an iteration count; each call overwrites its own
// fields, so the last one counts.
struct Figures {
    double maskedMs = 0;
    double plainMs = 0;
    int maskW = 0, maskH = 0;
    int composedW = 0, composedH = 0;
};
Figures g_figures;

void Print() {
    const Figures& f = g_figures;
    // A time is still zero when its benchmark was filtered out or skipped, and a difference
    // against zero would mean nothing.
    if (f.maskedMs <= 0 || f.plainMs <= 0) return;
    std::printf(
        "MaskBench: a frame with the masked layer %.3f ms, with the plain layer %.3f ms: %.3f ms "
        "more; the mask render texture %d x %d is %.0f KB (the compositing texture %d x %d, "
        "%.0f KB, comes with the masked quad)\n",
        f.maskedMs, f.plainMs, f.maskedMs - f.plainMs, f.maskW, f.maskH,
        f.maskW * f.maskH * 4 / 1024.0, f.composedW, f.composedH,
        f.composedW * f.composedH * 4 / 1024.0);
}

// The scene both benchmarks share; `masked` picks how the dirt is drawn.
class Scene {
public:
    // The masked scene gets three more objects than the plain one: a step holding the dirt layer
    // and the mask camera, and a stamp outside it. The backdrop and main camera are the same in
    // both, so the time difference comes from the way the dirt is drawn.
    Scene(vb::SdlContext& context, bool masked) : _device(context.Renderer()) {
        _render.Install(_engine, _device);
        vb::ImageLoader loader(context.Renderer(),
                               vb::SpriteCache::ContentResolver(vb::Resources::DefaultRoot()));
        auto backdrop = std::make_shared<const vb::Sprite>(
            *loader.LoadSpriteResource("Sprites/UI/PlayBackground"));
        _dirt = std::make_shared<const vb::Sprite>(*loader.LoadSpriteResource("Sprites/Care/Dirt"));
        auto stamp = std::make_shared<const vb::Sprite>(
            *loader.LoadSpriteResource("Sprites/Care/MaskStamp"));

        vb::GameObject& cameraObject = vb::GameObject::Create("Main");
        cameraObject.SetTag(vb::Camera::MAIN_CAMERA_TAG);
        cameraObject.GetTransform().SetPosition({0, 4.6f, -10});
        auto& camera = cameraObject.AddComponent<vb::Camera>();
        // A half-height of 6 units shows 12 units over 1920 pixels, which gives 160 pixels a unit.
        camera.SetOrthographicSize(6);
        // The main camera leaves the stamp layer out, otherwise the brush sprite itself would
        // appear in the picture.
        camera.SetCullingMask(vb::Layers::EVERYTHING &
                              ~vb::Layers::Bit(vb::MaskTextureBase::STAMP_LAYER));
        vb::GameObject& back = vb::GameObject::Create("Backdrop");
        back.GetTransform().SetPosition({0, 4.6f, 0});
        back.GetTransform().SetLocalScale({1.2f, 1.2f, 1});
        back.AddComponent<vb::SpriteRenderer>().SetSprite(backdrop);

        if (!masked) {
            vb::GameObject& dirt = vb::GameObject::Create("Dirt");
            dirt.GetTransform().SetPosition({0.04f, 4.085f, 0});
            dirt.AddComponent<vb::SpriteRenderer>().SetSprite(_dirt);
            // Leaves _mask and _stamp null, which is how Frame knows there is no brush to move.
            return;
        }
        vb::GameObject& step = vb::GameObject::Create("Step");
        // The step stays inactive while its parts are put together, and goes live below only once
        // the mask has its camera, quad and art.
        step.SetActive(false);
        vb::GameObject& layer = vb::GameObject::Create("Dirt", &step.GetTransform());
        layer.GetTransform().SetPosition({0.04f, 4.085f, 0});
        auto& quad = layer.AddComponent<vb::MaskedQuadRenderer>();
        vb::GameObject& maskCameraObject =
            vb::GameObject::Create("MaskCamera", &step.GetTransform());
        maskCameraObject.GetTransform().SetPosition({0, 0, -10});
        auto& maskCamera = maskCameraObject.AddComponent<vb::Camera>();
        // The reverse of the main camera's mask: this one sees the stamp and neither the backdrop
        // nor the dirt.
        maskCamera.SetCullingMask(vb::Layers::Bit(vb::MaskTextureBase::STAMP_LAYER));
        maskCamera.SetBackgroundColor(vb::Color::Clear());
        _mask = &step.AddComponent<vb::MaskTexture>();
        _mask->Attach(maskCamera, quad);
        _mask->SetArt(_dirt);
        step.SetActive(true);
        vb::GameObject& brush = vb::GameObject::Create("Stamp");
        brush.SetLayer(vb::MaskTextureBase::STAMP_LAYER);
        brush.AddComponent<vb::SpriteRenderer>().SetSprite(stamp);
        _stamp = &brush.GetTransform();
    }
    // Runs before the members are destroyed, so the render system is detached while the engine and
    // device still exist.
    ~Scene() { _render.Uninstall(); }

    // Moves the stamp before running the engine, so the frame draws it in its new place. The x
    // position goes from -2.0 to 1.96 over 100 frames and then starts again: frame 50 is at 0.0,
    // frame 100 back at -2.0.
    void Frame() {
        // The stamp sweeps to and fro over the dirt, as a brush would.
        if (_stamp)
            _stamp->SetPosition({-2.0f + 0.04f * static_cast<float>(_frame % 100), 4.0f, 0});
        ++_frame;
        _engine.Frame(1.0f / 60.0f);
    }
    vb::MaskTexture* Mask() const { return _mask; }
    const vb::Sprite& Dirt() const { return *_dirt; }

private:
    // Members are destroyed in reverse order, so the render system goes before the device and the
    // engine.
    vb::Engine _engine;
    vb::RenderDevice _device;
    vb::RenderSystem _render;
    std::shared_ptr<const vb::Sprite> _dirt;
    vb::MaskTexture* _mask = nullptr;
    vb::Transform* _stamp = nullptr;
    int _frame = 0;
};

// Returns the mean milliseconds of a frame, drawing included, from its own clock, because Print
// needs the number after the framework's state is gone. With no iterations it returns 0, which
// Print takes as no result.
double TimeFrames(benchmark::State& state, SDL_Renderer* renderer, Scene& scene) {
    for (int i = 0; i < 3; ++i) scene.Frame();  // past the clearing frames
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        scene.Frame();
        Finish(renderer);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    return state.iterations() ? total / static_cast<double>(state.iterations()) : 0;
}

void BM_FrameWithAMaskedLayer(benchmark::State& state) {
    vb::SdlContext* context = vb::bench::HeadlessContext();
    if (!context) return state.SkipWithError("no headless renderer");
    Scene scene(*context, true);
    g_figures.maskedMs = TimeFrames(state, context->Renderer(), scene);
    // The scene ends with this function, so the sizes are copied out here for Print.
    const auto& mask = scene.Mask()->GetRenderTexture();
    g_figures.maskW = mask->Width();
    g_figures.maskH = mask->Height();
    g_figures.composedW = scene.Dirt().source.w;
    g_figures.composedH = scene.Dirt().source.h;
    state.counters["maskKB"] = mask->Width() * mask->Height() * 4 / 1024.0;
}
BENCHMARK(BM_FrameWithAMaskedLayer)->Unit(benchmark::kMillisecond);

void BM_FrameWithThePlainLayer(benchmark::State& state) {
    vb::SdlContext* context = vb::bench::HeadlessContext();
    if (!context) return state.SkipWithError("no headless renderer");
    Scene scene(*context, false);
    g_figures.plainMs = TimeFrames(state, context->Renderer(), scene);
    // The static makes the registration happen once, however often the framework calls this
    // function; a second one would print the line twice.
    static bool registered = std::atexit(Print) == 0;
    benchmark::DoNotOptimize(registered);
}
BENCHMARK(BM_FrameWithThePlainLayer)->Unit(benchmark::kMillisecond);

}  // namespace
