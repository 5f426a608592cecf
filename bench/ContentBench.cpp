/*
 * Times two parts of content loading: checking a whole folder of records and templates, and making
 * objects from one large template. Both benchmarks first register the bench component, so that the
 * JSON can name it. The first reads a fixture folder from the source tree; the second writes its
 * own files to a temporary folder, loads the template once outside the timing and then
 * instantiates it again and again.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/content/GameContentTypes.h"
#include "game/doll/ItemWearableSO.h"

namespace vb {

namespace {

// A component shaped like the doll's: slot references, a template, a record and plain values.
struct BenchDoll : Component {
    // The field names registered below must match the keys in the generated JSON, which fills
    // these members through them.
    std::vector<Ref<GameObject>> slots;
    Ref<GameObject> head;
    std::shared_ptr<const Template> item;
    std::shared_ptr<const ItemWearableSO> hair;
    Vector3 offset;
    float speed = 0;
    int order = 0;
};

// The static's initializer runs once however often the benchmarks are entered, so the types aren't
// registered twice.
void RegisterBenchTypes() {
    static bool done = [] {
        GameContentTypes::Register();
        Fields<BenchDoll>("BenchDoll")
            .Field("slots", &BenchDoll::slots)
            .Field("head", &BenchDoll::head)
            .Field("item", &BenchDoll::item)
            .Field("hair", &BenchDoll::hair)
            .Field("offset", &BenchDoll::offset)
            .Field("speed", &BenchDoll::speed)
            .Field("order", &BenchDoll::order);
        return true;
    }();
    (void)done;
}

// A doll-sized template (17 slot parents, a head, a nested item) in a folder of its own.
class BigTemplate {
public:
    // The process id in the folder name keeps two runs at the same time apart. Each stream is a
    // temporary, closed at the end of its statement, so the files are complete on disk before a
    // loader reads them.
    BigTemplate()
        : _root(std::filesystem::temp_directory_path() /
                ("vb-bench-content-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_root / "Items");
        std::ofstream(_root / "Items/Hair.json")
            << R"({"type": "ItemWearableSO", "fields": {"_name": "Hair", "_type": "HAIR"}})";
        std::ofstream(_root / "Item.json")
            << R"({"name": "Item", "components": [{"type": "BenchDoll", "fields": {"order": 2}}]})";
        std::string slots, children;
        for (int i = 0; i < 17; ++i) {
            // The name keeps its JSON quotes. For i = 3 it is "Slot3" in quotes, and substr(1)
            // drops the opening quote because the "Slots/ prefix brings its own, giving
            // "Slots/Slot3".
            std::string name = "\"Slot" + std::to_string(i) + "\"";
            slots += (i ? ", \"Slots/" : "\"Slots/") + name.substr(1);
            children += std::string(i ? ", " : "") + "{\"name\": " + name +
                        ", \"transform\": {\"position\": [0, " + std::to_string(i) +
                        ", 0]}, \"components\": [{\"type\": \"BenchDoll\", \"fields\": "
                        "{\"speed\": 1.5, \"offset\": [1, 2, 3]}}]}";
        }
        // The root component refers to its slots and head by path below the root, and to the item
        // and hair by file path without the extension. The item appears twice: as a reference and
        // as the nested child "Worn".
        std::ofstream(_root / "Doll.json")
            << R"({"name": "Doll", "components": [{"type": "BenchDoll", "fields": {"slots": [)"
            << slots << R"(], "head": "Head", "item": "Item", "hair": "Items/Hair", "order": 7}}],
                "children": [{"name": "Head"}, {"name": "Slots", "children": [)"
            << children << R"(]}, {"template": "Item", "name": "Worn"}]})";
    }
    ~BigTemplate() { std::filesystem::remove_all(_root); }
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

// VB_SOURCE_DIR has to be defined by the build, so the fixtures are found whatever the working
// directory is.
std::filesystem::path FixtureTree() {
    return std::filesystem::path(VB_SOURCE_DIR) / "tests/fixtures/content/basic";
}

// Parses and resolves every record and template of the fixture tree, from a cold cache.
void BM_LoadFixtureTree(benchmark::State& state) {
    RegisterBenchTypes();
    for (auto _ : state) {
        auto problems = ContentCheck::Run(FixtureTree());
        benchmark::DoNotOptimize(problems);
    }
}
BENCHMARK(BM_LoadFixtureTree)->Unit(benchmark::kMicrosecond);

// One instance of the doll-sized template per iteration: microseconds per instance.
void BM_InstantiateLargestTemplate(benchmark::State& state) {
    RegisterBenchTypes();
    // Declared before the engine and the loader so that it is destroyed after them, and the folder
    // outlives both.
    BigTemplate files;
    Engine engine;
    ContentLoader loader(files.Root(), TypeRegistry::Global(), {});
    auto tmpl = loader.LoadTemplate("Doll");
    if (!tmpl) return state.SkipWithError("the bench template did not load");
    std::vector<GameObject*> made;
    // Room for a full batch up front, so growing the vector isn't timed along with the instances.
    made.reserve(1000);
    for (auto _ : state) {
        made.push_back(tmpl->Instantiate());
        if (made.size() == 1000) {
            // Destroying the batch is kept out of the timing. With the 1000 iterations registered
            // below, this happens once, on the last pass.
            state.PauseTiming();
            for (GameObject* o : made) GameObject::DestroyImmediate(*o);
            made.clear();
            state.ResumeTiming();
        }
    }
    // Destroys what a partly filled batch leaves behind; after exactly 1000 iterations the vector
    // is already empty.
    for (GameObject* o : made) GameObject::DestroyImmediate(*o);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InstantiateLargestTemplate)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

}  // namespace vb
