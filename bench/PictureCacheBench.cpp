#include "engine/render/PictureCache.h"

#include <benchmark/benchmark.h>

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "engine/render/SvgRaster.h"

namespace vb {

namespace {

constexpr int WIDTH = 1200;
constexpr int HEIGHT = 2100;
// The entry's tag and its asked and made sizes.
constexpr size_t HEADER = 20;

// The lobby's background at the size a 1080 x 1920 screen reads it, stored in a cache folder
// of its own (removed afterwards): the largest entry a start reads.
class BenchCache {
public:
    BenchCache()
        : _folder(std::filesystem::temp_directory_path() /
                  ("vb-bench-pictures-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_folder);
        PictureCache::SetFolder(_folder);
        std::ifstream in(std::filesystem::path(VB_SOURCE_DIR) /
                         "content/Sprites/UI/LobbyBackground.svg");
        std::string svg{std::istreambuf_iterator<char>(in), {}};
        std::optional<RgbaImage> image = SvgRaster::Rasterize(svg, WIDTH, HEIGHT, "background");
        if (!image) return;
        _key = PictureCache::ContentKey(svg);
        PictureCache::Store(_key, std::move(*image));
        PictureCache::Flush();
        _stored = PictureCache::Load(_key, WIDTH, HEIGHT).has_value();
    }
    ~BenchCache() {
        PictureCache::SetFolder({});
        std::filesystem::remove_all(_folder);
    }

    [[nodiscard]] bool Stored() const { return _stored; }
    uint64_t Key() const { return _key; }

private:
    std::filesystem::path _folder;
    uint64_t _key = 0;
    bool _stored = false;
};

// Reading the entry back: the file, the inflate and its checksum.
void BM_PictureCacheLoadBackground(benchmark::State& state) {
    BenchCache cache;
    if (!cache.Stored()) return state.SkipWithError("the background could not be stored");
    for (auto _ : state) {
        std::optional<RgbaImage> image = PictureCache::Load(cache.Key(), WIDTH, HEIGHT);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_PictureCacheLoadBackground)->Unit(benchmark::kMillisecond);

// The same entry's pixels inflated by plain zlib, for comparison (the file read not included).
void BM_PictureCacheBackgroundBareZlib(benchmark::State& state) {
    BenchCache cache;
    if (!cache.Stored()) return state.SkipWithError("the background could not be stored");
    std::ifstream in(PictureCache::EntryPath(cache.Key(), WIDTH, HEIGHT), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    RgbaImage image(WIDTH, HEIGHT);
    for (auto _ : state) {
        uLongf size = static_cast<uLongf>(image.pixels.size());
        int status = uncompress(image.pixels.data(), &size,
                                reinterpret_cast<const Bytef*>(bytes.data() + HEADER),
                                static_cast<uLong>(bytes.size() - HEADER));
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(BM_PictureCacheBackgroundBareZlib)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace vb
