#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/app/ContentAssets.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlContext.h"
#include "engine/render/ImageLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/SpriteCache.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/Prefs.h"
#include "game/content/GameContentTypes.h"
#include "game/core/UserData.h"
#include "game/play/GamePlay.h"
#include "game/steps/dressup/Catalog.h"

namespace {

using namespace vb;
namespace fs = std::filesystem;

constexpr int WIDE_DOLL = 30;
constexpr int UPPER_STEP = 5;

// The game's content (real sprites, headless renderer) copied with one extra doll whose tops
// list holds 21 items, so the tops catalog fills 20 cells; a private data folder.
struct PlayWorld {
    std::unique_ptr<SdlContext> context;
    std::unique_ptr<ImageLoader> loader;
    fs::path root;

    static PlayWorld& Get() {
        static PlayWorld world = [] {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            PlayWorld w;
            SdlContextOptions options;
            options.headless = true;
            std::string error;
            w.context = SdlContext::Create(options, error);
            if (!w.context) {
                std::fprintf(stderr, "PlayBench: no renderer: %s\n", error.c_str());
                return w;
            }
            w.root = fs::temp_directory_path() / ("vb-playbench-" + std::to_string(::getpid()));
            fs::remove_all(w.root);
            fs::create_directories(w.root);
            // Gone when the process ends.
            struct Remover {
                fs::path path;
                ~Remover() {
                    std::error_code error;
                    fs::remove_all(path, error);
                }
            };
            static Remover remover{w.root};
            fs::copy(fs::path(VB_SOURCE_DIR) / "content", w.root / "content",
                     fs::copy_options::recursive);
            std::ifstream in(w.root / "content/DollConfig/GamePlay/Doll_0.json");
            nlohmann::json doll = nlohmann::json::parse(in);
            auto& upper = doll["fields"]["_upper"];
            for (size_t i = 1, n = upper.size(); i < n; ++i) upper.push_back(upper[i]);
            std::ofstream(w.root / ("content/DollConfig/GamePlay/Doll_" +
                                    std::to_string(WIDE_DOLL) + ".json"))
                << doll.dump(1);
            EngineContentTypes::Register(TypeRegistry::Global());
            GameContentTypes::Register();
            Resources::SetRoot(w.root / "content");
            w.loader = std::make_unique<ImageLoader>(
                w.context->Renderer(), SpriteCache::ContentResolver(w.root / "content"));
            ContentAssets::Register(*w.loader, *w.loader);
            fs::create_directories(w.root / "data");
            AppPaths::SetDataDir((w.root / "data").string());
            Prefs::Open(w.root / "data");
            Log::SetSink([](std::string_view) {});
            return w;
        }();
        return world;
    }
};

struct Play {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    GamePlay* play = nullptr;
    int frames = 0;

    explicit Play(int doll) {
        UserData::Instance()->ResetPlayData();
        UserData::SetCurrentDoll(doll);
        Resources::Load<Template>("Views/PlayView")->Instantiate();
        play = GamePlay::Instance();
    }
    // From the call to the frame in which the load ends.
    void Generate() {
        frames = 0;
        play->GenerateDoll();
        do {
            engine->Frame(1.0f / 60.0f);
            ++frames;
        } while (play->IsLoading() && frames < 1000);
    }
};

// Loading a selection step whose catalog fills 20 cells (the tops of the wide doll): the
// step made, placed and framed, the grid refilled, the saved top preselected.
void BM_LoadSelectionStep(benchmark::State& state) {
    if (!PlayWorld::Get().context) return state.SkipWithError("no headless renderer");
    Play p(WIDE_DOLL);
    UserData::SetCurrentStep(UPPER_STEP);
    UserData::SetLatestStep(UPPER_STEP);
    UserData::Instance()->SavePlayData({14, 1}, UPPER_STEP);
    p.Generate();
    for (auto _ : state) {
        // Navigating by nothing reloads the step on screen.
        p.play->OnClickNavigate(0);
        state.PauseTiming();
        p.engine->Frame(1.0f / 60.0f);
        state.ResumeTiming();
    }
    state.counters["cells"] = Catalog::Instance()->ActiveCellCount();
}
BENCHMARK(BM_LoadSelectionStep)->Unit(benchmark::kMicrosecond);

// Generating doll 0 with a choice saved for each of her fourteen slots, from the call to the
// last frame of the load (fixed 60 Hz frames, real sprites).
void BM_GenerateDollWithSavedChoices(benchmark::State& state) {
    if (!PlayWorld::Get().context) return state.SkipWithError("no headless renderer");
    Play p(0);
    for (int s = 0; s <= 13; ++s) UserData::Instance()->SavePlayData({2, s % 3}, s);
    UserData::SetCurrentStep(13);
    UserData::SetLatestStep(13);
    p.Generate();
    for (auto _ : state) p.Generate();
    state.counters["frames"] = p.frames;
}
BENCHMARK(BM_GenerateDollWithSavedChoices)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
