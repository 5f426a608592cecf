#include "engine/render/VectorArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/PictureCache.h"
#include "engine/render/SvgRaster.h"

namespace vb {

namespace {
constexpr float ART_PIXELS_PER_UNIT = 100;

// Every live drawing, for the idle sweep (main thread only).
struct Registry {
    std::vector<VectorArt*> arts;
    int64_t pass = 0;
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
      _svg(std::move(svg)),
      _artSize(artSize),
      _key(PictureCache::ContentKey(_svg)) {
    TheRegistry().arts.push_back(this);
}

VectorArt::~VectorArt() {
    std::erase(TheRegistry().arts, this);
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

const Texture* VectorArt::TextureFor(float pixelsPerUnit) {
    _lastPass = TheRegistry().pass;
    float wanted = DensityStep(pixelsPerUnit);
    if (_texture && _density >= wanted) return _texture.get();
    if (_failed) return _texture.get();
    if (!Make(wanted)) _failed = true;
    return _texture.get();
}

bool VectorArt::Make(float density) {
    int w = PixelsFor(_artSize.x, density);
    int h = PixelsFor(_artSize.y, density);
    std::optional<RgbaImage> image = PictureCache::Load(_key, w, h);
    bool fresh = !image;
    if (fresh) image = SvgRaster::Rasterize(_svg, w, h, _what);
    if (!image) return false;
    auto texture = Texture::FromImage(_renderer, *image, _what.c_str());
    if (!texture) return false;
    if (fresh) PictureCache::Store(_key, std::move(*image));
    _texture = std::move(texture);
    _density = density;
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

void VectorArt::ReleaseAll() {
    for (VectorArt* art : TheRegistry().arts) art->Release();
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
