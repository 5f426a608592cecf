/*
 * Gives an SDL texture a single owner and keeps running totals of the live textures and their
 * bytes. The constructor takes a texture over, numbers it and counts it in; Reset, which the
 * destructor and move assignment go through, tells the release hook, destroys the texture and
 * counts it out. The two factories upload pixels, ask for linear filtering, and on failure log a
 * line and return null.
 */
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/TextureRetire.h"

namespace vb {

namespace {
// Main thread only, like every SDL render call.
Texture::Totals live;
Texture::Totals peak;
// Raised before each use, so serials start at 1 and are not reused; 0 marks a wrapper that holds
// nothing.
uint64_t lastSerial = 0;
Texture::ReleaseHook releaseHook = nullptr;

int64_t BytesOf(int width, int height) {
    // The 64-bit factor comes first so that the product cannot overflow int: 512 x 512 gives
    // 1,048,576 bytes.
    return int64_t{4} * width * height;
}
}  // namespace

Texture::Totals Texture::Live() {
    return live;
}

Texture::Totals Texture::Peak() {
    return peak;
}

void Texture::ResetPeak() {
    peak = live;
}

void Texture::SetReleaseHook(ReleaseHook hook) {
    releaseHook = hook;
}

namespace {
bool AllOpaque(const RgbaImage& image) {
    // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4.
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 255) return false;
    return true;
}
}  // namespace

Texture::Texture(SDL_Texture* texture) : _texture(texture) {
    if (!_texture) return;
    SDL_QueryTexture(_texture, nullptr, nullptr, &_width, &_height);
    _serial = ++lastSerial;
    ++live.count;
    live.bytes += BytesOf(_width, _height);
    // The peak is chosen by bytes alone; its count is the one at that moment, not the highest
    // count seen.
    if (live.bytes > peak.bytes) peak = live;
}

Texture::~Texture() {
    Reset();
}

// The totals stay as they are, because the same texture only changes hands. The source is emptied
// so that its destructor releases nothing.
Texture::Texture(Texture&& other) noexcept
    : _texture(std::exchange(other._texture, nullptr)),
      _width(std::exchange(other._width, 0)),
      _height(std::exchange(other._height, 0)),
      _serial(std::exchange(other._serial, 0)),
      _version(std::exchange(other._version, 0)),
      _opaque(std::exchange(other._opaque, false)) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        // The texture held so far must be released before its handle is overwritten, or it would
        // leak and stay in the totals.
        Reset();
        _texture = std::exchange(other._texture, nullptr);
        _width = std::exchange(other._width, 0);
        _height = std::exchange(other._height, 0);
        _serial = std::exchange(other._serial, 0);
        _version = std::exchange(other._version, 0);
        _opaque = std::exchange(other._opaque, false);
    }
    return *this;
}

void Texture::Reset() {
    if (_texture) {
        // The hook runs while the handle, serial and size are still intact, so it can tell which
        // texture is going.
        if (releaseHook) releaseHook(*this);
        SDL_DestroyTexture(_texture);
        TextureRetire::NoteReleased();
        --live.count;
        live.bytes -= BytesOf(_width, _height);
    }
    _texture = nullptr;
    _width = 0;
    _height = 0;
    _serial = 0;
    _version = 0;
    _opaque = false;
}

std::shared_ptr<Texture> Texture::FromImage(SDL_Renderer* renderer, const RgbaImage& image,
                                            const char* what) {
    if (image.Empty()) {
        Log::Line(std::string(what) + ": empty image");
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr ||
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4) != 0) {
        Log::Line(std::string(what) + ": texture upload failed: " + SDL_GetError());
        // No Texture owns the handle yet, so it is destroyed directly, and neither the hook nor
        // the totals are involved.
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    auto made = std::make_shared<Texture>(texture);
    made->SetOpaque(AllOpaque(image));
    return made;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                              const char* what) {
    // A null surface takes the same failure path as a failed upload. The surface is not freed
    // here.
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (texture == nullptr) {
        Log::Line(std::string(what) + ": texture upload failed: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_shared<Texture>(texture);
}

}  // namespace vb
