/*
 * Times the building and dressing of a doll, a change of colour variant and a drawn frame with
 * three dolls, using the game's real content on a headless renderer. The benchmarks share one
 * DollWorld, made on first use, which registers the content types and loaders before anything is
 * loaded. Each benchmark then makes its own Engine, loads the template and catalog, and gets its
 * dolls from Outfit and Build. Without a renderer it is skipped with an error.
 */
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/ContentAssets.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/SdlContext.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/RenderDevice.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/SpriteCache.h"
#include "game/content/GameContentTypes.h"
#include "game/doll/DollController.h"
#include "game/doll/DollDataSO.h"

namespace {

using namespace vb;
using Slot = Configs::WEARABLE_SLOT;

// The headless renderer and the game's content with real sprites, once per process.
struct DollWorld {
    // The order matters: members are destroyed last to first, so the device and the loader go
    // before the context whose renderer they were made with.
    std::unique_ptr<SdlContext> context;
    std::unique_ptr<ImageLoader> loader;
    std::unique_ptr<RenderDevice> device;

    static DollWorld& Get() {
        static DollWorld world = [] {
            // SDL reads these when its video and audio start, so they have to be set before the
            // context is created. The final 1 replaces a value already in the environment.
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            DollWorld w;
            SdlContextOptions options;
            options.headless = true;
            options.windowWidth = 1080;
            options.windowHeight = 1920;
            std::string error;
            w.context = SdlContext::Create(options, error);
            // The empty world is kept in the static, so later calls find the same null context and
            // no second attempt is made.
            if (!w.context) {
                std::fprintf(stderr, "DollBench: no renderer: %s\n", error.c_str());
                return w;
            }
            EngineContentTypes::Register(TypeRegistry::Global());
            GameContentTypes::Register();
            w.loader = std::make_unique<ImageLoader>(
                w.context->Renderer(), SpriteCache::ContentResolver(Resources::DefaultRoot()));
            ContentAssets::Register(*w.loader, *w.loader);
            w.device = std::make_unique<RenderDevice>(w.context->Renderer(), Vector2(1080, 1920));
            // Drops log lines from here on, so that printing them does not count in the timings.
            Log::SetSink([](std::string_view) {});
            return w;
        }();
        return world;
    }
};

// One item for each of the fourteen slots from a doll's catalog, a dress with no lower item.
std::vector<std::shared_ptr<const ItemWearableSO>> Outfit(const DollDataSO& data, int pick) {
    std::vector<std::shared_ptr<const ItemWearableSO>> items;
    for (int s = 0; s <= 13; ++s) {
        const auto& list = data.GetListItem(static_cast<Slot>(s));
        // The index wraps round the list: pick 3 and slot 4 with 5 items give 7 % 5 = 2. A slot
        // with an empty list is passed over, which also avoids a remainder by zero.
        if (!list.empty()) items.push_back(list[static_cast<size_t>(pick + s) % list.size()]);
    }
    return items;
}

// The skin goes on first, then the items in slot order. The returned pointer does not own the
// doll. The template's root object must carry a DollController, as the pointer is used at once.
DollController* Build(const Template& tmpl, const DollDataSO& data,
                      const std::vector<std::shared_ptr<const ItemWearableSO>>& outfit) {
    GameObject* object = tmpl.Instantiate(Vector3::Zero(), Vector3::Zero());
    auto* doll = object->GetComponent<DollController>();
    doll->CreateDollSkin(data.HeadImg(), data.BodyImg());
    for (const auto& item : outfit) doll->CreateSlotVisual(item, false, false);
    return doll;
}

// Shared pointers that keep the template and the catalog alive for as long as a benchmark holds
// this.
struct Content {
    std::shared_ptr<const Template> doll;
    std::shared_ptr<const DollDataSO> data;
};
Content Load() {
    return {Resources::Load<Template>("Prefabs/Doll/Doll"),
            Resources::Load<DollDataSO>("DollConfig/GamePlay/Doll_2")};
}

// Instantiating the doll template, giving it its skin and putting on 14 items (sprites
// already loaded), then destroying it.
void BM_BuildAndDressDoll(benchmark::State& state) {
    if (!DollWorld::Get().context) return state.SkipWithError("no headless renderer");
    auto engine = std::make_unique<Engine>();
    Content content = Load();
    auto outfit = Outfit(*content.data, 3);
    // One untimed round, so that what is loaded on first use is in memory before the loop starts.
    GameObject::DestroyImmediate(Build(*content.doll, *content.data, outfit)->GetGameObject());
    for (auto _ : state) {
        DollController* doll = Build(*content.doll, *content.data, outfit);
        benchmark::DoNotOptimize(doll);
        // Part of the timed work; it also keeps dolls from piling up from pass to pass.
        GameObject::DestroyImmediate(doll->GetGameObject());
    }
    // The number really worn, which is below 14 when a slot's list was empty.
    state.counters["items"] = static_cast<double>(outfit.size());
}
BENCHMARK(BM_BuildAndDressDoll)->Unit(benchmark::kMicrosecond);

// Switching the colour variant of a worn hairdo with a back piece.
void BM_SwitchColourVariant(benchmark::State& state) {
    if (!DollWorld::Get().context) return state.SkipWithError("no headless renderer");
    auto engine = std::make_unique<Engine>();
    Content content = Load();
    DollController* doll = Build(*content.doll, *content.data, Outfit(*content.data, 3));
    int variant = 0;
    for (auto _ : state) {
        // Runs 1, 2, 0, 1 and so on, so no pass asks for the variant the pass before it set.
        variant = (variant + 1) % 3;
        doll->UpdateSlotVisual(4, variant);
    }
}
BENCHMARK(BM_SwitchColourVariant)->Unit(benchmark::kMicrosecond);

// A frame of the check-out: three dressed dolls in front of the camera, updated and drawn
// headless at 1080 x 1920, including the wait for the GPU.
void BM_CheckOutFrameThreeDolls(benchmark::State& state) {
    DollWorld& world = DollWorld::Get();
    if (!world.context) return state.SkipWithError("no headless renderer");
    auto engine = std::make_unique<Engine>();
    auto render = std::make_unique<RenderSystem>();
    render->Install(*engine, *world.device);
    Content content = Load();
    GameObject& cameraObject = GameObject::Create("MainCamera");
    cameraObject.SetTag(Camera::MAIN_CAMERA_TAG);
    cameraObject.GetTransform().SetPosition({0, -0.5f, -10});
    cameraObject.AddComponent<Camera>().SetOrthographicSize(12.5f);
    const float xs[] = {-2.5f, 0, 2.5f};
    for (int i = 0; i < 3; ++i) {
        // Picks 0, 5 and 10 vary the outfits by list length: in slot 0, a list of 4 gives items 0,
        // 1 and 2, but a list of 5 gives item 0 three times.
        DollController* doll = Build(*content.doll, *content.data, Outfit(*content.data, i * 5));
        doll->GetTransform().SetPosition({xs[i], 0, 0});
        if (i == 1) doll->SetDollOffset();
    }
    uint8_t pixel[4];
    SDL_Rect one{0, 0, 1, 1};
    for (auto _ : state) {
        engine->Frame(1.0f / 60.0f);
        // Reading a pixel back makes SDL carry out the queued drawing and wait for the result;
        // without it the loop could time little more than the queueing. One pixel keeps the copy
        // small, and its row is 4 bytes long.
        SDL_RenderReadPixels(world.context->Renderer(), &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
    }
    // The render system goes while the engine it was installed in still exists, and both go before
    // `content`, which the dolls were built from.
    render.reset();
    engine.reset();
}
// Measured by the wall clock, because time spent waiting for the GPU need not show up as processor
// time.
BENCHMARK(BM_CheckOutFrameThreeDolls)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
