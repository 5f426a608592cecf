/*
 * Cuts one large drawing into tiles that are rasterised by workers and turned into textures on
 * demand. A tile moves from nothing to a job in Ask, then in Upload and Adopt to a texture, to
 * known empty or to failed; AppendPieces hands the textures out for drawing. Callers turn the
 * visible part into a Span first and pass it to these steps. Each tile's last pass and frame drive
 * the release methods, which drop textures so that a later Ask can request them again.
 */
#include "engine/render/TileGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/PhaseTimer.h"
#include "engine/render/PictureCache.h"

namespace vb {

namespace {
constexpr int GUTTER = 1;

// Pixels are four bytes with alpha last, so the scan starts at byte 3 and stops at the first
// non-zero alpha.
bool AllClear(const RgbaImage& image) {
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 0) return false;
    return true;
}

// The first tile index at or after `fraction` of `size` pixels, within [0, count].
int TileIndex(float fraction, int size, int count, bool roundUp) {
    // For a size of 1100, fraction 0.5 is pixel 550, or 1.08 tiles: 1 rounded down as a start, 2
    // rounded up as an exclusive end.
    float pixel = fraction * static_cast<float>(size) / static_cast<float>(TileGrid::TILE);
    int index = static_cast<int>(roundUp ? std::ceil(pixel) : std::floor(pixel));
    return std::clamp(index, 0, count);
}
}  // namespace

// The tile counts round up, so a width of 1100 gives (1100 + 509) / 510 = 3 columns. The tile
// vector is sized from the members _columns and _rows, which must therefore stay declared before
// it.
TileGrid::TileGrid(std::shared_ptr<const std::string> svg, uint64_t key, float density, int width,
                   int height)
    : _svg(std::move(svg)),
      _key(key),
      _density(density),
      _width(width),
      _height(height),
      _columns((width + TILE - 1) / TILE),
      _rows((height + TILE - 1) / TILE),
      _tiles(static_cast<size_t>(_columns) * _rows) {}

// Jobs still pending are cancelled, as nobody will collect their pictures once the grid is gone.
TileGrid::~TileGrid() {
    for (Tile& tile : _tiles)
        if (tile.job) RasterWorker::Cancel(*tile.job);
}

TileGrid::Span TileGrid::SpanOf(const ArtRect& part) const {
    if (part.IsEmpty()) return {};
    return {TileIndex(part.left, _width, _columns, false),
            TileIndex(part.top, _height, _rows, false),
            TileIndex(part.right, _width, _columns, true),
            TileIndex(part.bottom, _height, _rows, true)};
}

// Tiles in the last column and row are cut to what remains: at width 1100, column 2 starts at 1020
// and is 80 wide.
PixelRect TileGrid::TileRect(int column, int row) const {
    int x = column * TILE;
    int y = row * TILE;
    return {x, y, std::min(TILE, _width - x), std::min(TILE, _height - y)};
}

// The size is part of the hashed text because the same index shows other pixels at another size.
// The longest possible text is under 60 characters, so the buffer never truncates it and the
// length can be used directly.
uint64_t TileGrid::TileKey(uint64_t key, int width, int height, int index) {
    char text[80];
    int length = std::snprintf(text, sizeof text, "%016llx %dx%d tile %d",
                               static_cast<unsigned long long>(key), width, height, index);
    return PictureCache::ContentKey(std::string_view(text, static_cast<size_t>(length)));
}

// An empty span counts as covered.
bool TileGrid::Covers(const Span& span) const {
    for (int row = span.row0; row < span.row1; ++row)
        for (int column = span.col0; column < span.col1; ++column)
            if (!At(column, row).Covered()) return false;
    return true;
}

int TileGrid::Ask(const Span& span) {
    int asked = 0;
    for (int row = span.row0; row < span.row1; ++row)
        for (int column = span.col0; column < span.col1; ++column) {
            Tile& tile = At(column, row);
            // Failed tiles count as covered, so they are not requested again, and a pending job is
            // never submitted twice.
            if (tile.Covered() || tile.job) continue;
            PixelRect rect = TileRect(column, row);
            // At the drawing's border the gutter reaches outside it: tile 0 starts at -1, -1.
            PixelRect withGutter{rect.x - GUTTER, rect.y - GUTTER, rect.w + 2 * GUTTER,
                                 rect.h + 2 * GUTTER};
            int index = row * _columns + column;
            tile.job = RasterWorker::SubmitPart(_svg, TileKey(_key, _width, _height, index), _width,
                                                _height, withGutter);
            ++asked;
        }
    return asked;
}

bool TileGrid::Upload(SDL_Renderer* renderer, const std::string& what, bool wait, TileClock clock) {
    bool done = true;
    std::optional<PhaseTimer::NoteScope> note;
    for (size_t index = 0; index < _tiles.size(); ++index) {
        Tile& tile = _tiles[index];
        if (!tile.job) continue;
        if (wait) {
            // The note is made at the first wait and lives until Upload returns, so one note spans
            // all the waits. Its text is built only while timing is on.
            if (!note && PhaseTimer::IsOn()) note.emplace(WaitNote(what));
            PhaseTimer::Scope scope("picture wait");
            RasterWorker::Wait(*tile.job);
        } else if (!tile.job->IsDone()) {
            done = false;
            continue;
        }
        Adopt(tile, index, renderer, what, clock);
    }
    return done;
}

std::string TileGrid::WaitNote(const std::string& what) const {
    char density[48];
    std::snprintf(density, sizeof density, " tiles at %g", _density);
    return what + density;
}

void TileGrid::Adopt(Tile& tile, size_t index, SDL_Renderer* renderer, const std::string& what,
                     TileClock clock) {
    // Taking the job out of the tile marks it as no longer pending, while the local pointer keeps
    // the image alive until the end of this method.
    std::shared_ptr<RasterWorker::Job> job = std::move(tile.job);
    std::optional<RgbaImage>& image = job->Image();
    if (!image) {
        if (!_failureLogged) Log::Line(what + ": a tile is not readable: " + job->Error());
        _failureLogged = true;
        tile.failed = true;
        return;
    }
    tile.empty = AllClear(*image);
    if (!tile.empty) {
        PhaseTimer::Scope scope("upload");
        tile.texture = Texture::FromImage(renderer, *image, what.c_str());
    }
    // A texture the GPU refused is not asked for again every frame.
    tile.failed = !tile.empty && !tile.texture;
    // This must follow the upload, since the pixels are moved into the cache. Transparent tiles
    // are stored too; pictures that came from the cache are not written back.
    if (!job->FromCache())
        PictureCache::Store(TileKey(_key, _width, _height, static_cast<int>(index)), job->Width(),
                            job->Height(), std::move(*image));
    // Uploaded ahead of its first draw: the idle sweeps count from now.
    tile.lastPass = clock.pass;
    // One frame ahead, so that ReleaseDrawnBy for the current frame spares a tile that has not
    // been drawn yet.
    tile.lastFrame = std::max(tile.lastFrame, clock.frame + 1);
}

void TileGrid::AppendPieces(const Span& span, TileClock clock, std::vector<ArtPiece>& pieces) {
    const float width = static_cast<float>(_width);
    const float height = static_cast<float>(_height);
    for (int row = span.row0; row < span.row1; ++row)
        for (int column = span.col0; column < span.col1; ++column) {
            Tile& tile = At(column, row);
            // Stamped before the texture check, because IsUnused relies on the last pass of empty
            // tiles as well.
            tile.lastPass = clock.pass;
            tile.lastFrame = clock.frame;
            if (!tile.texture) continue;
            PixelRect rect = TileRect(column, row);
            // Edges from whole pixel positions: neighbours compute the same fraction.
            ArtRect part{static_cast<float>(rect.x) / width, static_cast<float>(rect.y) / height,
                         static_cast<float>(rect.x + rect.w) / width,
                         static_cast<float>(rect.y + rect.h) / height};
            // The source rectangle skips the gutter, which is there for filtering only and is
            // never drawn as content.
            pieces.push_back({tile.texture.get(), PixelRect{GUTTER, GUTTER, rect.w, rect.h}, part});
        }
}

int64_t TileGrid::BytesOf(const Span& span) const {
    int64_t bytes = 0;
    for (int row = span.row0; row < span.row1; ++row)
        for (int column = span.col0; column < span.col1; ++column) {
            PixelRect rect = TileRect(column, row);
            bytes += int64_t{4} * (rect.w + 2 * GUTTER) * (rect.h + 2 * GUTTER);
        }
    return bytes;
}

// Times only move forward here, so a tile stamped for the next frame by Adopt is not made older.
void TileGrid::Keep(const Span& span, TileClock clock) {
    for (int row = span.row0; row < span.row1; ++row)
        for (int column = span.col0; column < span.col1; ++column)
            if (Tile& tile = At(column, row); tile.texture) {
                tile.lastPass = std::max(tile.lastPass, clock.pass);
                tile.lastFrame = std::max(tile.lastFrame, clock.frame);
            }
}

// With idlePasses 5, a tile last drawn in pass 10 stays through pass 15 and goes in pass 16. Only
// textures are dropped; what is known about empty and failed tiles remains.
bool TileGrid::ReleaseIdle(int64_t pass, int64_t idlePasses) {
    bool released = false;
    for (Tile& tile : _tiles)
        if (tile.texture && pass - tile.lastPass > idlePasses) {
            tile.texture.reset();
            released = true;
        }
    return released;
}

bool TileGrid::ReleaseDrawnBy(int64_t frame) {
    bool released = false;
    for (Tile& tile : _tiles)
        if (tile.texture && tile.lastFrame <= frame) {
            tile.texture.reset();
            released = true;
        }
    return released;
}

// Also forgets which tiles were empty or failed, so they can be asked for again. The failure log
// flag is kept, so a repeated failure is not logged twice.
void TileGrid::ReleaseAll() {
    for (Tile& tile : _tiles) {
        if (tile.job) RasterWorker::Cancel(*tile.job);
        tile = Tile{};
    }
}

// Failed tiles do not hold the grid.
bool TileGrid::IsUnused(int64_t pass, int64_t idlePasses) const {
    return std::none_of(_tiles.begin(), _tiles.end(), [&](const Tile& tile) {
        return tile.texture || tile.job || (tile.empty && pass - tile.lastPass <= idlePasses);
    });
}

int TileGrid::LiveTextures() const {
    return static_cast<int>(
        std::count_if(_tiles.begin(), _tiles.end(), [](const Tile& tile) { return tile.texture; }));
}

// Counts the real texture sizes, gutters included, whereas BytesOf works out a span's cost before
// anything is made.
int64_t TileGrid::LiveBytes() const {
    int64_t bytes = 0;
    for (const Tile& tile : _tiles)
        if (tile.texture) bytes += int64_t{4} * tile.texture->Width() * tile.texture->Height();
    return bytes;
}

}  // namespace vb
