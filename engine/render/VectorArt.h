#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/ArtRect.h"
#include "engine/render/PictureUse.h"
#include "engine/render/RasterWorker.h"
#include "engine/render/Texture.h"
#include "engine/render/TileGrid.h"

struct SDL_Renderer;

namespace vb {

// An SVG drawing that becomes a texture only when it is drawn, at the density it is drawn
// at (rounded up to a step of a half octave), so a small preview costs a small texture. The
// texture only grows: drawing smaller keeps the sharper one, and so does drawing a little
// larger for a moment (a pop, a squash). A texture no screen pass has used
// for a while is released and made again when next drawn; the pixels come from the picture
// cache when an earlier start already made them. Pixels are made on the worker threads
// (RasterWorker) when asked for ahead (Prefetch) and uploaded on the main thread. A window
// draws what it has while a sharper picture is made; an exact run (headless, fixed step) waits
// for it, so its frames never depend on thread timing. A drawing whose picture would be
// larger than TILED_ABOVE pixels on a side is made as tiles (TileGrid), only those of the part
// that is seen, one grid per density. Shared by the sprites made from one file; borrows the
// renderer, and every texture must be released before the renderer goes.
class VectorArt {
public:
    static constexpr float MIN_DENSITY = 12.5f;  // texture pixels per world unit
    static constexpr float MAX_DENSITY = 400.0f;
    static constexpr int TILED_ABOVE = 1024;  // picture pixels on a side

    // `svg` is the text as it is rasterised (recoloured); `artSize` its size in art pixels.
    VectorArt(SDL_Renderer* renderer, std::string what, std::string svg, Vector2 artSize);
    ~VectorArt();
    VectorArt(const VectorArt&) = delete;
    VectorArt& operator=(const VectorArt&) = delete;

    Vector2 ArtSize() const { return _artSize; }
    const std::string& What() const { return _what; }
    uint64_t ContentKey() const { return _key; }

    // The texture to draw with at `pixelsPerUnit` texture pixels per world unit; null when the
    // drawing cannot be rasterised (logged once).
    const Texture* TextureFor(float pixelsPerUnit);
    // What to draw for the part `seen` of the drawing at `pixelsPerUnit`: the whole picture
    // as one piece, or for a large drawing the tiles of the seen part that are not empty.
    std::vector<ArtPiece> PiecesFor(float pixelsPerUnit, const ArtRect& seen);
    // Whether drawing at `pixelsPerUnit` is done with tiles.
    bool IsTiledAt(float pixelsPerUnit) const;
    // Texture pixels per world unit of the densest picture held now; 0 when there is none.
    float Density() const;
    void Release();
    // The densest texture this drawing is made at, however large it is drawn (interface art
    // is never sharper than its own size).
    void SetMaxDensity(float density) { _maxDensity = density; }
    // The density a request is made at: its step, no more than the maximum.
    float WantedDensity(float pixelsPerUnit) const;

    // Starts making the picture for drawing at `pixelsPerUnit` on a worker thread, unless a
    // texture or a job for that density (or a denser one) is already there. With a part
    // `seen` (drawn by PiecesFor), a large drawing's tiles of that part; without, the whole
    // picture as one texture (drawn by TextureFor). What is there already counts as drawn: it
    // is kept through the idle release (EndScreenPass) and through a release asked in this
    // frame (ReleaseUnusedSoon), as a picture uploaded ahead is.
    void Prefetch(float pixelsPerUnit, std::optional<ArtRect> seen = std::nullopt);
    // The picture (of the part `seen`, as for Prefetch) for drawing at `pixelsPerUnit` is on
    // the GPU (or the drawing cannot be read).
    bool IsReady(float pixelsPerUnit, std::optional<ArtRect> seen = std::nullopt) const;
    // Uploads the finished jobs' pixels, waiting for them when `wait`; true once nothing
    // asked is left (without tiles: once ready).
    bool Upload(bool wait);
    // Pixels the jobs of this density make for the part `seen`, for sharing out uploads.
    int64_t BytesAt(float pixelsPerUnit, std::optional<ArtRect> seen = std::nullopt) const;
    // Held back by a loading set: drawing uses what is there, and neither asks for the picture
    // nor waits for it.
    void SetHeld(bool held) { _held = held; }
    // Kept: its whole picture stays on the GPU when no screen draws it (something small
    // shown at a moment's notice, an overlay's bar); tiles still go.
    void SetKept(bool kept) { _kept = kept; }

    // On (the default) in exact runs: drawing waits for a sharper picture instead of showing
    // the old one; a window turns it off.
    static void SetExact(bool exact);
    static bool IsExact();
    // Pictures asked of the workers ahead of their first draw, and asked only when drawn.
    static int64_t AskedAhead();
    static int64_t AskedWhileDrawing();
    // The density step a request is rounded up to.
    static float DensityStep(float pixelsPerUnit);
    // Texture size in pixels for the drawing at a density.
    static int PixelsFor(float artPixels, float density);

    // Called once per screen pass; textures not used in the last `idlePasses` passes go, and
    // sooner, after `supersededPasses`, a softer density of a drawing whose denser picture was
    // drawn whole in this pass: the same art held twice over for the seconds after a zoom.
    static void EndScreenPass(int64_t idlePasses, int64_t supersededPasses);
    static void EndScreenPass(int64_t idlePasses) { EndScreenPass(idlePasses, idlePasses); }
    // When a view or a step is gone: the next screen pass of a later frame releases every
    // texture not drawn since this frame (nor uploaded for what comes next), instead of
    // keeping them for the idle passes.
    static void ReleaseUnusedSoon();
    // Called after each screen pass, once EndScreenPass has run.
    static void EndFrame();
    static void ReleaseAll();
    static int LiveTextures();
    static int64_t LiveBytes();
    // Off by default: keeps what was held when the most texture bytes were, largest first.
    static void SetWatchPeak(bool watch);
    static std::vector<PictureUse> PeakUses();

private:
    // A picture made at `density` serves a draw at `pixelsPerUnit`.
    bool Serves(float density, float pixelsPerUnit) const;
    // The texture held now serves a draw at this density.
    bool Covers(float pixelsPerUnit) const;
    void Ask(float density);
    bool UploadWhole(bool wait);
    // How a slow frame's list names a wait for the whole picture.
    std::string WaitNote() const;
    bool Adopt();
    void ReleaseWhole();
    // The softest grid whose tiles of `seen` are all there for a draw at `pixelsPerUnit`.
    TileGrid* GridCovering(float pixelsPerUnit, const ArtRect& seen) const;
    // The grid at `density`, made when missing (grids stay softest first).
    TileGrid& GridAt(float density);
    // What a window draws while the wanted tiles are made: a softer picture of all of `seen`.
    void AppendFallback(const ArtRect& seen, TileGrid& wanted, std::vector<ArtPiece>& pieces);
    void AppendWhole(std::vector<ArtPiece>& pieces) const;
    void AppendUses(std::vector<PictureUse>& uses) const;
    // Before a run that waits makes the tiles at `density`: softer pictures of this drawing
    // not drawn (nor asked for next) in this pass go first, so both are never held at once.
    void ReleaseSofterUndrawn(float density);
    // A picture at `density` covering all that is seen was drawn in this pass.
    void NoteDrawn(float density);
    static void NotePeak();
    int LiveTileTextures() const;
    int64_t LiveTileBytes() const;

    SDL_Renderer* _renderer;
    std::string _what;
    std::shared_ptr<const std::string> _svg;
    Vector2 _artSize;
    uint64_t _key;
    std::shared_ptr<Texture> _texture;
    float _density = 0;
    float _maxDensity = MAX_DENSITY;
    std::shared_ptr<RasterWorker::Job> _job;
    std::vector<std::unique_ptr<TileGrid>> _grids;
    float _jobDensity = 0;
    int64_t _lastPass = 0;
    int64_t _lastFrame = -1;  // the engine frame it was last drawn in
    float _drawnDensity = 0;  // the densest picture drawn whole in pass `_drawnPass`
    int64_t _drawnPass = -1;
    bool _failed = false;
    bool _held = false;
    bool _kept = false;
};

}  // namespace vb
