#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace vb {

namespace {
// A typical every-frame component: reads the clock and nudges its object.
class Spinner : public Component {
protected:
    void OnUpdate() override {
        // Moves by a fixed step whatever the frame time, so 600 updates add about 0.6 to x and
        // each one does the same work.
        Vector3 p = GetTransform().LocalPosition();
        p.x += 0.001f;
        GetTransform().SetLocalPosition(p);
    }
};

// Stand-ins for what the screen's systems look up every frame: drawn things of two kinds under
// one base, cameras, canvases, particle emitters, among plain behaviours.
class Drawn : public Component {};
class Picture : public Drawn {};
class Label : public Drawn {};
class Lens : public Component {};
class Board : public Component {};
class Emitter : public Component {};
class Behaviour : public Component {};

// A registry shaped like a play screen's: `objects` objects, each with its transform; about
// half drawn, a fifth with a behaviour, a pooled tenth switched off, two cameras, a few
// canvases and emitters.
void BuildPlayLikeScene(int objects) {
    std::vector<GameObject*> roots;
    for (int i = 0; i < objects; ++i) {
        GameObject* parent = roots.empty() ? nullptr : roots[static_cast<size_t>(i) % roots.size()];
        GameObject& o = GameObject::Create("o", parent ? &parent->GetTransform() : nullptr);
        if (i % 50 == 0) roots.push_back(&o);
        if (i % 2 == 0) o.AddComponent<Picture>();
        if (i % 7 == 0) o.AddComponent<Label>();
        if (i % 5 == 0) o.AddComponent<Behaviour>();
        if (i % 200 == 0) o.AddComponent<Board>();
        if (i % 300 == 0) o.AddComponent<Emitter>();
        if (i % 10 == 9) o.SetActive(false);
    }
    GameObject::Create("main camera").AddComponent<Lens>();
    GameObject::Create("ui camera").AddComponent<Lens>();
}
}  // namespace

// One frame's type searches over a play-like registry: the drawn things, the cameras three
// times, the canvases twice and the emitters, as the render, canvas and particle systems ask;
// a few objects come and go each frame, as particles and popups do.
static void BM_FindAllPerFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    auto engine = std::make_unique<Engine>();
    BuildPlayLikeScene(objects);
    engine->Frame(1.0f / 60);
    size_t found = 0;
    for (auto _ : state) {
        found += engine->FindAll<Drawn>().size();
        for (int i = 0; i < 3; ++i) found += engine->FindAll<Lens>().size();
        for (int i = 0; i < 2; ++i) found += engine->FindAll<Board>().size();
        found += engine->FindAll<Emitter>().size();
        state.PauseTiming();
        GameObject& spark = GameObject::Create("spark");
        spark.AddComponent<Picture>();
        GameObject::Destroy(spark);
        engine->Frame(1.0f / 60);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(found);
    state.counters["components"] = static_cast<double>(engine->ComponentCount());
}
BENCHMARK(BM_FindAllPerFrame)->Arg(3000)->Unit(benchmark::kMicrosecond);

// 10,000 objects with one every-frame component each, for 600 frames.
static void BM_ComponentUpdates(benchmark::State& state) {
    constexpr int OBJECTS = 10000;
    constexpr int FRAMES = 600;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        for (int i = 0; i < OBJECTS; ++i) GameObject::Create("o").AddComponent<Spinner>();
        engine->Frame(1.0f / 60);  // starts everyone
        state.ResumeTiming();
        for (int f = 0; f < FRAMES; ++f) engine->Frame(1.0f / 60);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    // Rate and invert together give time per update instead of updates per second. Three
    // iterations make 10,000 * 600 * 3 = 18 million updates, so 1.8 seconds would show as 100 ns.
    state.counters["ns_per_component_update"] =
        benchmark::Counter(static_cast<double>(OBJECTS) * FRAMES * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_ComponentUpdates)->Unit(benchmark::kMillisecond)->Iterations(3);

// 2,000 running tweens (endless yoyo moves and scales), for 600 frames.
static void BM_TweenUpdates(benchmark::State& state) {
    constexpr int TWEENS = 2000;
    constexpr int FRAMES = 600;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        // Each object carries two tweens, a move and a scale, so 1,000 objects make up the 2,000.
        for (int i = 0; i < TWEENS / 2; ++i) {
            Transform& t = GameObject::Create("t").GetTransform();
            // The timed frames cover 10 seconds, far longer than either tween; endless loops keep
            // all of them running to the last frame, so the divisor below stays right.
            Tweens::MoveLocal(t, {1, 2, 0}, 0.7f)
                .SetLoops(-1, LoopType::YOYO)
                .SetEase(Ease::IN_OUT_SINE);
            Tweens::Scale(t, 1.5f, 0.4f).SetLoops(-1, LoopType::YOYO).SetEase(Ease::OUT_BACK);
        }
        state.ResumeTiming();
        for (int f = 0; f < FRAMES; ++f) engine->Frame(1.0f / 60);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["ns_per_tween_update"] =
        benchmark::Counter(static_cast<double>(TWEENS) * FRAMES * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_TweenUpdates)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace vb
