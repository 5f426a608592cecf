#include "engine/render/VectorArt.h"

#include <algorithm>
#include <cmath>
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

bool VectorArt::Covers(float pixelsPerUnit) const {
    if (!_texture) return false;
    return _density >= WantedDensity(pixelsPerUnit) ||
           _density * MAGNIFY_SLACK >= std::min(pixelsPerUnit, _maxDensity);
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
        (void)Upload(IsExact() || !_texture);
    }
    // Drawn in this frame (an upload made ahead counts as the next frame's).
    _lastFrame = Time::FrameCount();
    return _texture.get();
}

void VectorArt::Prefetch(float pixelsPerUnit) {
    float wanted = WantedDensity(pixelsPerUnit);
    if (_failed || Covers(pixelsPerUnit) || (_job && _jobDensity >= wanted)) return;
    ++TheRegistry().askedAhead;
    Ask(wanted);
}

bool VectorArt::IsReady(float pixelsPerUnit) const {
    return _failed || Covers(pixelsPerUnit);
}

int64_t VectorArt::BytesAt(float pixelsPerUnit) const {
    float density = WantedDensity(pixelsPerUnit);
    return int64_t{4} * PixelsFor(_artSize.x, density) * PixelsFor(_artSize.y, density);
}

void VectorArt::Ask(float density) {
    if (_job) RasterWorker::Cancel(*_job);
    _job = RasterWorker::Submit(_svg, _key, PixelsFor(_artSize.x, density),
                                PixelsFor(_artSize.y, density));
    _jobDensity = density;
}

bool VectorArt::Upload(bool wait) {
    if (!_job) return _failed || _texture;
    if (wait) {
        PhaseTimer::Scope scope("picture wait");
        RasterWorker::Wait(*_job);
    } else if (!_job->IsDone())
        return false;
    return Adopt();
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
    if (!job->FromCache()) PictureCache::Store(_key, std::move(*image));
    _texture = std::move(texture);
    _density = _jobDensity;
    // Uploaded ahead of its first draw: the idle sweep counts from now, and a sweep asked for
    // in this frame keeps it (it was made for what comes next).
    _lastPass = TheRegistry().pass;
    _lastFrame = std::max(_lastFrame, Time::FrameCount() + 1);
    return true;
}

void VectorArt::Release() {
    _texture.reset();
    _density = 0;
}

void VectorArt::EndScreenPass(int64_t idlePasses) {
    Registry& registry = TheRegistry();
    ++registry.pass;
    for (VectorArt* art : registry.arts)
        if (art->_texture && registry.pass - art->_lastPass > idlePasses) art->Release();
}

void VectorArt::EndFrame() {
    Registry& registry = TheRegistry();
    // Objects destroyed in the asking frame are still drawn in it: the sweep comes with the
    // screen pass of a later frame and takes what was last drawn in the asking frame or
    // before. Frames that skip the screen never sweep: what they still show would be made
    // again at every screenshot.
    if (registry.sweepFrame < 0 || Time::FrameCount() <= registry.sweepFrame) return;
    bool released = false;
    for (VectorArt* art : registry.arts) {
        if (!art->_texture || art->_lastFrame > registry.sweepFrame) continue;
        art->Release();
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

int VectorArt::LiveTextures() {
    int count = 0;
    for (const VectorArt* art : TheRegistry().arts) count += art->_texture ? 1 : 0;
    return count;
}

int64_t VectorArt::LiveBytes() {
    int64_t bytes = 0;
    for (const VectorArt* art : TheRegistry().arts)
        if (art->_texture)
            bytes += static_cast<int64_t>(art->_texture->Width()) * art->_texture->Height() * 4;
    return bytes;
}

}  // namespace vb
