#include "engine/render/VectorArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PhaseTimer.h"
#include "engine/core/Time.h"
#include "engine/render/PictureCache.h"

namespace vb {

namespace {
constexpr float ART_PIXELS_PER_UNIT = 100;
// A picture already on the GPU is drawn up to this much magnified rather than made again: a
// doll's pop or squash (16 %) would otherwise rasterise all of her at the next step, twice the
// pixels, for a fraction of a second.
constexpr float MAGNIFY_SLACK = 1.25f;

// Every live drawing, for the idle sweep (main thread only).
struct Registry {
    std::vector<VectorArt*> arts;
    int64_t pass = 0;
    bool exact = true;
    int64_t askedAhead = 0;
    int64_t askedWhileDrawing = 0;
    int64_t sweepFrame = -1;  // the frame that asked for a sweep; -1: none asked
    bool watchPeak = false;
    int64_t peakBytes = 0;
    std::vector<PictureUse> peak;
};
// Never destroyed: drawings held by other statics (the content cache) unregister at exit,
// after a registry destroyed in turn would be gone.
Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}
}  // namespace

VectorArt::VectorArt(SDL_Renderer* renderer, std::string what, std::string svg, Vector2 artSize)
    : _renderer(renderer),
      _what(std::move(what)),
      _svg(std::make_shared<const std::string>(std::move(svg))),
      _artSize(artSize),
      _key(PictureCache::ContentKey(*_svg)) {
    TheRegistry().arts.push_back(this);
}

VectorArt::~VectorArt() {
    if (_job) RasterWorker::Cancel(*_job);
    std::erase(TheRegistry().arts, this);
}

void VectorArt::SetExact(bool exact) {
    TheRegistry().exact = exact;
}

bool VectorArt::IsExact() {
    return TheRegistry().exact;
}

int64_t VectorArt::AskedAhead() {
    return TheRegistry().askedAhead;
}

int64_t VectorArt::AskedWhileDrawing() {
    return TheRegistry().askedWhileDrawing;
}

float VectorArt::DensityStep(float pixelsPerUnit) {
    if (!(pixelsPerUnit > MIN_DENSITY)) return MIN_DENSITY;
    // Half-octave steps from the smallest: 12.5, 17.7, 25, 35.4, 50, 70.7, 100, 141, 200...
    float halfOctaves = std::ceil(2.0f * std::log2(pixelsPerUnit / MIN_DENSITY) - 1e-4f);
    return std::min(MAX_DENSITY, MIN_DENSITY * std::exp2(halfOctaves / 2.0f));
}

int VectorArt::PixelsFor(float artPixels, float density) {
    return std::max(1, static_cast<int>(std::lround(artPixels * density / ART_PIXELS_PER_UNIT)));
}

float VectorArt::WantedDensity(float pixelsPerUnit) const {
    return std::min(DensityStep(pixelsPerUnit), _maxDensity);
}

bool VectorArt::Serves(float density, float pixelsPerUnit) const {
    return density >= WantedDensity(pixelsPerUnit) ||
           density * MAGNIFY_SLACK >= std::min(pixelsPerUnit, _maxDensity);
}

bool VectorArt::Covers(float pixelsPerUnit) const {
    return _texture && Serves(_density, pixelsPerUnit);
}

bool VectorArt::IsTiledAt(float pixelsPerUnit) const {
    float density = WantedDensity(pixelsPerUnit);
    return std::max(PixelsFor(_artSize.x, density), PixelsFor(_artSize.y, density)) > TILED_ABOVE;
}

float VectorArt::Density() const {
    float density = _texture ? _density : 0;
    for (const auto& grid : _grids)
        if (grid->LiveTextures() > 0) density = std::max(density, grid->Density());
    return density;
}

const Texture* VectorArt::TextureFor(float pixelsPerUnit) {
    _lastPass = TheRegistry().pass;
    float wanted = WantedDensity(pixelsPerUnit);
    // A loading set asks for and brings in its pictures in its own turn: drawing one it holds
    // shows what is there.
    if (!_failed && !_held && !Covers(pixelsPerUnit)) {
        if (!_job || _jobDensity < wanted) {
            ++TheRegistry().askedWhileDrawing;
            Ask(wanted);
        }
        // A window keeps drawing the softer picture until the sharper one is made; otherwise
        // the picture is waited for (made here when no worker has started it).
        (void)UploadWhole(IsExact() || !_texture);
    }
    // Drawn in this frame (an upload made ahead counts as the next frame's).
    _lastFrame = Time::FrameCount();
    if (_texture) NoteDrawn(_density);
    return _texture.get();
}

std::vector<ArtPiece> VectorArt::PiecesFor(float pixelsPerUnit, const ArtRect& seen) {
    std::vector<ArtPiece> pieces;
    if (!IsTiledAt(pixelsPerUnit) || Covers(pixelsPerUnit)) {
        if (TextureFor(pixelsPerUnit)) AppendWhole(pieces);
        return pieces;
    }
    if (_failed || seen.IsEmpty()) return pieces;
    TileClock clock{TheRegistry().pass, Time::FrameCount()};
    TileGrid* grid = GridCovering(pixelsPerUnit, seen);
    if (!grid) {
        grid = &GridAt(WantedDensity(pixelsPerUnit));
        TileGrid::Span span = grid->SpanOf(seen);
        // An exact run waits for the tiles, in their order; a window draws what is there; a
        // loading set asks for and brings in its tiles in its own turn.
        if (!_held) {
            if (IsExact()) ReleaseSofterUndrawn(grid->Density());
            if (grid->Ask(span) > 0) ++TheRegistry().askedWhileDrawing;
            (void)grid->Upload(_renderer, _what, IsExact(), clock);
            NotePeak();
        }
        if (!grid->Covers(span) && (_held || !IsExact())) {
            AppendFallback(seen, *grid, pieces);
            if (!pieces.empty()) return pieces;
        }
    }
    TileGrid::Span span = grid->SpanOf(seen);
    if (grid->Covers(span)) NoteDrawn(grid->Density());
    grid->AppendPieces(span, clock, pieces);
    return pieces;
}

void VectorArt::ReleaseSofterUndrawn(float density) {
    const int64_t pass = TheRegistry().pass;
    if (_texture && !_kept && _density < density && _lastPass < pass) ReleaseWhole();
    for (const auto& grid : _grids)
        if (grid->Density() < density) grid->ReleaseIdle(pass, 0);
}

void VectorArt::AppendFallback(const ArtRect& seen, TileGrid& wanted,
                               std::vector<ArtPiece>& pieces) {
    TileClock clock{TheRegistry().pass, Time::FrameCount()};
    for (const auto& grid : _grids)
        if (grid.get() != &wanted && grid->Covers(grid->SpanOf(seen))) {
            NoteDrawn(grid->Density());
            grid->AppendPieces(grid->SpanOf(seen), clock, pieces);
            return;
        }
    if (_texture) {
        _lastPass = clock.pass;
        _lastFrame = clock.frame;
        NoteDrawn(_density);
        AppendWhole(pieces);
    }
}

void VectorArt::AppendWhole(std::vector<ArtPiece>& pieces) const {
    pieces.push_back(
        {_texture.get(), PixelRect{0, 0, _texture->Width(), _texture->Height()}, ArtRect::Whole()});
}

TileGrid* VectorArt::GridCovering(float pixelsPerUnit, const ArtRect& seen) const {
    for (const auto& grid : _grids)
        if (Serves(grid->Density(), pixelsPerUnit) && grid->Covers(grid->SpanOf(seen)))
            return grid.get();
    return nullptr;
}

TileGrid& VectorArt::GridAt(float density) {
    auto at = std::find_if(_grids.begin(), _grids.end(),
                           [&](const auto& grid) { return grid->Density() >= density; });
    if (at != _grids.end() && (*at)->Density() == density) return **at;
    auto grid = std::make_unique<TileGrid>(_svg, _key, density, PixelsFor(_artSize.x, density),
                                           PixelsFor(_artSize.y, density));
    return **_grids.insert(at, std::move(grid));
}

void VectorArt::Prefetch(float pixelsPerUnit, std::optional<ArtRect> seen) {
    float wanted = WantedDensity(pixelsPerUnit);
    if (_failed) return;
    // What is there already is asked for what comes next: it counts as drawn now for the idle
    // release, and a sweep asked in this frame (the step change that starts a glide) keeps it.
    const TileClock next{TheRegistry().pass, Time::FrameCount() + 1};
    if (Covers(pixelsPerUnit)) {
        _lastPass = std::max(_lastPass, next.pass);
        _lastFrame = std::max(_lastFrame, next.frame);
        return;
    }
    if (seen && IsTiledAt(pixelsPerUnit)) {
        if (seen->IsEmpty()) return;
        if (TileGrid* covering = GridCovering(pixelsPerUnit, *seen)) {
            covering->Keep(covering->SpanOf(*seen), next);
            return;
        }
        TileGrid& grid = GridAt(wanted);
        grid.Keep(grid.SpanOf(*seen), next);
        if (grid.Ask(grid.SpanOf(*seen)) > 0) ++TheRegistry().askedAhead;
        return;
    }
    if (_job && _jobDensity >= wanted) return;
    ++TheRegistry().askedAhead;
    Ask(wanted);
}

bool VectorArt::IsReady(float pixelsPerUnit, std::optional<ArtRect> seen) const {
    if (_failed || Covers(pixelsPerUnit)) return true;
    return seen && IsTiledAt(pixelsPerUnit) &&
           (seen->IsEmpty() || GridCovering(pixelsPerUnit, *seen) != nullptr);
}

int64_t VectorArt::BytesAt(float pixelsPerUnit, std::optional<ArtRect> seen) const {
    float density = WantedDensity(pixelsPerUnit);
    int width = PixelsFor(_artSize.x, density);
    int height = PixelsFor(_artSize.y, density);
    if (!seen || !IsTiledAt(pixelsPerUnit)) return int64_t{4} * width * height;
    TileGrid layout(_svg, _key, density, width, height);
    return layout.BytesOf(layout.SpanOf(*seen));
}

void VectorArt::Ask(float density) {
    if (_job) RasterWorker::Cancel(*_job);
    _job = RasterWorker::Submit(_svg, _key, PixelsFor(_artSize.x, density),
                                PixelsFor(_artSize.y, density));
    _jobDensity = density;
}

bool VectorArt::Upload(bool wait) {
    bool whole = UploadWhole(wait);
    if (_grids.empty()) return whole;
    TileClock clock{TheRegistry().pass, Time::FrameCount()};
    bool done = !_job;
    for (const auto& grid : _grids) done = grid->Upload(_renderer, _what, wait, clock) && done;
    NotePeak();
    return done;
}

bool VectorArt::UploadWhole(bool wait) {
    if (!_job) return _failed || _texture;
    if (wait) {
        PhaseTimer::Scope scope("picture wait");
        std::optional<PhaseTimer::NoteScope> note;
        if (PhaseTimer::IsOn()) note.emplace(WaitNote());
        RasterWorker::Wait(*_job);
    } else if (!_job->IsDone())
        return false;
    return Adopt();
}

std::string VectorArt::WaitNote() const {
    char density[32];
    std::snprintf(density, sizeof density, " at %g", _jobDensity);
    return _what + density;
}

bool VectorArt::Adopt() {
    std::shared_ptr<RasterWorker::Job> job = std::move(_job);
    std::optional<RgbaImage>& image = job->Image();
    std::shared_ptr<Texture> texture;
    if (image) {
        PhaseTimer::Scope scope("upload");
        texture = Texture::FromImage(_renderer, *image, _what.c_str());
    }
    if (!texture) {
        if (!image) Log::Line(_what + ": not a readable SVG: " + job->Error());
        // Not tried again every frame; a softer picture made before stays.
        _failed = true;
        return true;
    }
    if (!job->FromCache())
        PictureCache::Store(_key, job->Width(), job->Height(), std::move(*image));
    _texture = std::move(texture);
    _density = _jobDensity;
    // Uploaded ahead of its first draw: the idle sweep counts from now, and a sweep asked for
    // in this frame keeps it (it was made for what comes next).
    _lastPass = TheRegistry().pass;
    _lastFrame = std::max(_lastFrame, Time::FrameCount() + 1);
    NotePeak();
    return true;
}

void VectorArt::Release() {
    ReleaseWhole();
    _grids.clear();
}

void VectorArt::ReleaseWhole() {
    _texture.reset();
    _density = 0;
}

void VectorArt::NoteDrawn(float density) {
    int64_t pass = TheRegistry().pass;
    if (_drawnPass != pass) _drawnDensity = 0;
    _drawnPass = pass;
    _drawnDensity = std::max(_drawnDensity, density);
}

void VectorArt::EndScreenPass(int64_t idlePasses, int64_t supersededPasses) {
    Registry& registry = TheRegistry();
    const int64_t ending = registry.pass++;
    for (VectorArt* art : registry.arts) {
        // A softer picture is drawn again only when the view backs off, and then its framing
        // asks for it ahead; until then it only doubles what the art holds.
        float drawn = art->_drawnPass == ending ? art->_drawnDensity : 0;
        auto limitFor = [&](float density) {
            return density < drawn ? std::min(idlePasses, supersededPasses) : idlePasses;
        };
        if (art->_texture && !art->_kept &&
            registry.pass - art->_lastPass > limitFor(art->_density))
            art->ReleaseWhole();
        for (const auto& grid : art->_grids)
            grid->ReleaseIdle(registry.pass, limitFor(grid->Density()));
        std::erase_if(art->_grids,
                      [&](const auto& grid) { return grid->IsUnused(registry.pass, idlePasses); });
    }
}

void VectorArt::EndFrame() {
    Registry& registry = TheRegistry();
    // Objects destroyed in the asking frame are still drawn in it: the sweep comes with the
    // screen pass of a later frame and takes what was last drawn in the asking frame or
    // before.
    if (registry.sweepFrame < 0 || Time::FrameCount() <= registry.sweepFrame) return;
    bool released = false;
    for (VectorArt* art : registry.arts) {
        for (const auto& grid : art->_grids)
            released = grid->ReleaseDrawnBy(registry.sweepFrame) || released;
        if (!art->_texture || art->_kept || art->_lastFrame > registry.sweepFrame) continue;
        art->ReleaseWhole();
        released = true;
    }
    registry.sweepFrame = -1;
#ifdef __GLIBC__
    // The driver and the picture threads freed large blocks: hand them back to the system
    // rather than keep them in the allocator's arenas.
    if (released) malloc_trim(0);
#endif
}

void VectorArt::ReleaseUnusedSoon() {
    TheRegistry().sweepFrame = Time::FrameCount();
}

void VectorArt::ReleaseAll() {
    for (VectorArt* art : TheRegistry().arts) {
        art->Release();
        if (art->_job) RasterWorker::Cancel(*art->_job);
        art->_job.reset();
    }
}

int VectorArt::LiveTileTextures() const {
    int count = 0;
    for (const auto& grid : _grids) count += grid->LiveTextures();
    return count;
}

int64_t VectorArt::LiveTileBytes() const {
    int64_t bytes = 0;
    for (const auto& grid : _grids) bytes += grid->LiveBytes();
    return bytes;
}

int VectorArt::LiveTextures() {
    int count = 0;
    for (const VectorArt* art : TheRegistry().arts)
        count += (art->_texture ? 1 : 0) + art->LiveTileTextures();
    return count;
}

int64_t VectorArt::LiveBytes() {
    int64_t bytes = 0;
    for (const VectorArt* art : TheRegistry().arts) {
        if (art->_texture)
            bytes += static_cast<int64_t>(art->_texture->Width()) * art->_texture->Height() * 4;
        bytes += art->LiveTileBytes();
    }
    return bytes;
}

void VectorArt::SetWatchPeak(bool watch) {
    Registry& registry = TheRegistry();
    registry.watchPeak = watch;
    registry.peakBytes = 0;
    registry.peak.clear();
}

std::vector<PictureUse> VectorArt::PeakUses() {
    return TheRegistry().peak;
}

void VectorArt::NotePeak() {
    Registry& registry = TheRegistry();
    if (!registry.watchPeak) return;
    int64_t bytes = LiveBytes();
    if (bytes <= registry.peakBytes) return;
    registry.peakBytes = bytes;
    registry.peak.clear();
    for (const VectorArt* art : registry.arts) art->AppendUses(registry.peak);
    std::stable_sort(registry.peak.begin(), registry.peak.end(),
                     [](const PictureUse& x, const PictureUse& y) { return x.bytes > y.bytes; });
}

void VectorArt::AppendUses(std::vector<PictureUse>& uses) const {
    if (_texture)
        uses.push_back({_what, _texture->Width(), _texture->Height(), _density, 0, 0,
                        int64_t{4} * _texture->Width() * _texture->Height()});
    for (const auto& grid : _grids)
        if (int live = grid->LiveTextures(); live > 0)
            uses.push_back({_what, grid->Width(), grid->Height(), grid->Density(), live,
                            grid->TileCount(), grid->LiveBytes()});
}

}  // namespace vb
