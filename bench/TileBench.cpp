#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/render/SvgRaster.h"
#include "engine/render/TileGrid.h"

namespace vb {

namespace {

// Doll 0's body at the close care framings' 200 pixels a unit: 888 x 3776.
constexpr int WIDTH = 888;
constexpr int HEIGHT = 3776;
constexpr float DENSITY = 200;

std::string Body() {
    std::ifstream in(std::filesystem::path(VB_SOURCE_DIR) / "content/Sprites/Doll/Doll_0/Body.svg");
    return {std::istreambuf_iterator<char>(in), {}};
}

// The whole picture, as it was made before tiles: time and pixel bytes.
void BM_DollBodyWhole(benchmark::State& state) {
    const std::string svg = Body();
    std::string error;
    for (auto _ : state) {
        auto image = SvgRaster::TryRasterize(svg, WIDTH, HEIGHT, error);
        if (!image) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(image);
    }
    state.counters["MiB"] = 4.0 * WIDTH * HEIGHT / (1 << 20);
}
BENCHMARK(BM_DollBodyWhole)->Unit(benchmark::kMillisecond);

// The tiles a close framing shows (neck and shoulders: the top quarter of the body, with the
// margin), each rasterised alone with its gutter.
void BM_DollBodyCloseFramingTiles(benchmark::State& state) {
    auto svg = std::make_shared<const std::string>(Body());
    TileGrid grid(svg, 0, DENSITY, WIDTH, HEIGHT);
    const TileGrid::Span span = grid.SpanOf({0, 0, 1, 0.25f});
    std::string error;
    for (auto _ : state) {
        for (int row = span.row0; row < span.row1; ++row)
            for (int column = span.col0; column < span.col1; ++column) {
                PixelRect rect = grid.TileRect(column, row);
                auto image = SvgRaster::TryRasterizePart(
                    *svg, WIDTH, HEIGHT, {rect.x - 1, rect.y - 1, rect.w + 2, rect.h + 2}, error);
                if (!image) state.SkipWithError(error.c_str());
                benchmark::DoNotOptimize(image);
            }
    }
    state.counters["tiles"] = (span.col1 - span.col0) * (span.row1 - span.row0);
    state.counters["MiB"] = static_cast<double>(grid.BytesOf(span)) / (1 << 20);
}
BENCHMARK(BM_DollBodyCloseFramingTiles)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace vb
