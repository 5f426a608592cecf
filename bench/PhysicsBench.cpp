/*
 * Times whole engine frames in which moving tools enter and leave a fixed grid of trigger spots.
 * The shapes are mixed so that circles, boxes and polygons all take part, and EnterCounter tallies
 * the callbacks to show how much happened per frame.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/TriggerSystem.h"

namespace vb {

namespace {

// Counts the trigger callbacks it receives, so the work is not optimised away.
class EnterCounter : public Component {
public:
    // Shared by all counters, on spots and tools alike.
    static inline int64_t calls = 0;

protected:
    void OnTriggerEnter(Collider2D& /*other*/) override { ++calls; }
    void OnTriggerExit(Collider2D& /*other*/) override { ++calls; }
};

}  // namespace

// 50 trigger spots on a grid (circles, boxes and triangles) and 5 tools sweeping across them,
// so overlaps start and end every frame. Reports the time of one whole engine frame.
static void BM_TriggerFrame(benchmark::State& state) {
    auto engine = std::make_unique<Engine>();
    // Called for its effect alone, after the engine is made and before the first collider.
    TriggerSystem::Instance();
    for (int i = 0; i < 50; ++i) {
        GameObject& spot = GameObject::Create("spot");
        // Ten columns and five rows: spot 23 is in column 3, row 2, at (-1.5, 0).
        spot.GetTransform().SetPosition(
            {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) * 1.2f - 2.4f, 0});
        spot.GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(i * 17)});
        Collider2D* collider = nullptr;
        // Gives 17 circles, 17 boxes and 16 triangles.
        if (i % 3 == 0) {
            auto& c = spot.AddComponent<CircleCollider2D>();
            c.SetRadius(0.3f);
            collider = &c;
        } else if (i % 3 == 1) {
            auto& c = spot.AddComponent<BoxCollider2D>();
            c.SetSize({0.5f, 0.4f});
            collider = &c;
        } else {
            auto& c = spot.AddComponent<PolygonCollider2D>();
            c.SetPoints({{-0.3f, -0.3f}, {0.3f, -0.3f}, {0, 0.35f}});
            collider = &c;
        }
        collider->SetTrigger(true);
        spot.AddComponent<EnterCounter>();
    }
    Transform* tools[5];
    for (int i = 0; i < 5; ++i) {
        GameObject& tool = GameObject::Create("tool");
        tool.AddComponent<CircleCollider2D>().SetRadius(0.25f);
        tool.AddComponent<EnterCounter>();
        tools[i] = &tool.GetTransform();
    }
    float time = 0;
    // The tally is static and would otherwise carry over from an earlier call of this function.
    EnterCounter::calls = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        time += 1.0f / 60;
        // The index shifts each tool's phase, so the five follow one path at different points, up
        // to 5 units sideways and 3 up or down.
        for (int i = 0; i < 5; ++i)
            tools[i]->SetPosition(
                {5.0f * std::sin(time * 1.3f + i), 3.0f * std::cos(time * 0.9f + 2 * i), 0});
        engine->Frame(1.0f / 60);
        ++frames;
    }
    state.counters["callbacks_per_frame"] =
        static_cast<double>(EnterCounter::calls) / static_cast<double>(frames);
    engine.reset();
}
BENCHMARK(BM_TriggerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace vb
