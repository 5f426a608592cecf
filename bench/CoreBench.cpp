/*
 * Measures what a frame costs with many components or many tweens alive. Both benchmarks build a
 * new engine with the timer paused, time 600 frames of a sixtieth of a second, and pause again to
 * tear the engine down, so only the frames count. The total is then turned into a cost per single
 * update.
 */
#include <benchmark/benchmark.h>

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
}  // namespace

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
