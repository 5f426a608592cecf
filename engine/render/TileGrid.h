#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ArtRect.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RasterWorker.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace vb {

// A rectangle of a texture to draw and the part of the drawing it shows.
struct ArtPiece {
    const Texture* texture = nullptr;
    PixelRect source;
    ArtRect part;
};

// When tiles are drawn or uploaded: the screen pass and the engine frame.
struct TileClock {
    int64_t pass = 0;
    int64_t frame = 0;
};

// A large drawing at one density as a grid of tiles, each its own texture and picture-cache
// entry, made only where the drawing is seen. A tile's texture has a 1-pixel gutter of its
// neighbours' pixels, so linear filtering at its edge samples what the whole picture would.
// A tile found fully transparent is remembered as empty: no texture, nothing drawn. Tiles are
// made on the worker threads and uploaded on the main thread, always in the same order (row
// by row), so a run that waits for them waits the same way every time. Owned by its
// VectorArt; shares the drawing's text with the worker jobs.
class TileGrid {
public:
    static constexpr int TILE = 510;  // drawing pixels a side: with the gutters, 512 texture pixels

    // Tiles meeting a part of the drawing: columns [col0, col1), rows [row0, row1).
    struct Span {
        int col0 = 0;
        int row0 = 0;
        int col1 = 0;
        int row1 = 0;
        bool IsEmpty() const { return col1 <= col0 || row1 <= row0; }
    };

    TileGrid(std::shared_ptr<const std::string> svg, uint64_t key, float density, int width,
             int height);
    ~TileGrid();
    TileGrid(const TileGrid&) = delete;
    TileGrid& operator=(const TileGrid&) = delete;

    float Density() const { return _density; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    Span SpanOf(const ArtRect& part) const;
    // The drawing pixels tile (`column`, `row`) covers, gutter not included.
    PixelRect TileRect(int column, int row) const;
    // Tile `index` of a drawing keyed `key` at `width` x `height`: its picture-cache key.
    static uint64_t TileKey(uint64_t key, int width, int height, int index);

    // Every tile of the span is on the GPU, known to be empty, or cannot be made.
    bool Covers(const Span& span) const;
    // Asks the workers for the span's tiles that are neither there nor asked; how many.
    int Ask(const Span& span);
    // Uploads the finished tiles in order, waiting for each one asked when `wait`; true when
    // none is left asked. A tile the worker could not make is logged once and left out.
    bool Upload(SDL_Renderer* renderer, const std::string& what, bool wait, TileClock clock);
    // The span's tiles that have a texture, in order; they count as drawn at `clock`.
    void AppendPieces(const Span& span, TileClock clock, std::vector<ArtPiece>& pieces);
    // Texture bytes of the span's tiles, empty or not.
    int64_t BytesOf(const Span& span) const;

    // The span's tiles on the GPU count as drawn at `clock`: the idle release and a sweep of
    // an earlier frame keep them.
    void Keep(const Span& span, TileClock clock);
    // Lets go of tiles not drawn in the last `idlePasses` screen passes; true if any went.
    bool ReleaseIdle(int64_t pass, int64_t idlePasses);
    // Lets go of tiles last drawn in `frame` or before; true if any went.
    bool ReleaseDrawnBy(int64_t frame);
    void ReleaseAll();
    // Nothing on the GPU, nothing asked and no tile drawn in the last `idlePasses` passes
    // (an empty tile still drawn keeps what it knows): the grid can go.
    bool IsUnused(int64_t pass, int64_t idlePasses) const;
    int LiveTextures() const;
    int64_t LiveBytes() const;
    int TileCount() const { return static_cast<int>(_tiles.size()); }

private:
    struct Tile {
        std::shared_ptr<Texture> texture;
        std::shared_ptr<RasterWorker::Job> job;
        bool empty = false;
        bool failed = false;
        int64_t lastPass = 0;
        int64_t lastFrame = -1;
        bool Covered() const { return texture || empty || failed; }
    };
    Tile& At(int column, int row) { return _tiles[static_cast<size_t>(row) * _columns + column]; }
    const Tile& At(int column, int row) const {
        return _tiles[static_cast<size_t>(row) * _columns + column];
    }
    void Adopt(Tile& tile, size_t index, SDL_Renderer* renderer, const std::string& what,
               TileClock clock);
    // How a slow frame's list names a wait for this grid's tiles.
    std::string WaitNote(const std::string& what) const;

    std::shared_ptr<const std::string> _svg;
    uint64_t _key;
    float _density;
    int _width;
    int _height;
    int _columns;
    int _rows;
    std::vector<Tile> _tiles;
    bool _failureLogged = false;
};

}  // namespace vb
