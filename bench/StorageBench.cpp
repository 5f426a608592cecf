#include "engine/storage/PreferencesStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace vb {

namespace {

// A store in a fresh folder of its own, removed afterwards.
class BenchStore {
public:
    BenchStore()
        : _folder(std::filesystem::temp_directory_path() /
                  ("vb-bench-prefs-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        _opened = _store.Open(_folder);
    }
    ~BenchStore() {
        _store.Close();
        std::filesystem::remove_all(_folder);
    }

    [[nodiscard]] bool Opened() const { return _opened; }
    PreferencesStore& Store() { return _store; }

private:
    std::filesystem::path _folder;
    PreferencesStore _store;
    bool _opened = false;
};

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("completed_skincare_doll_" + std::to_string(i));
    return keys;
}

// One iteration is one durable write (committed and synced before it returns): the time column
// reads as microseconds per write. 10,000 writes over 100 keys.
void BM_PreferenceWrite(benchmark::State& state) {
    BenchStore bench;
    if (!bench.Opened()) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::vector<std::string> keys = Keys();
    int i = 0;
    for (auto _ : state) {
        bool ok = bench.Store().SetInt(keys[i % keys.size()], i);
        benchmark::DoNotOptimize(ok);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PreferenceWrite)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// Reads for comparison: no disk work, one prepared lookup.
void BM_PreferenceRead(benchmark::State& state) {
    BenchStore bench;
    if (!bench.Opened()) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::vector<std::string> keys = Keys();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        (void)bench.Store().SetInt(keys[k], static_cast<int>(k));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Store().GetInt(keys[i++ % keys.size()], 0));
    }
}
BENCHMARK(BM_PreferenceRead)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace vb
