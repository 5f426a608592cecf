#include "engine/render/RenderTexture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengles2.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace vb {

namespace {
// What SDL_SetRenderTarget resets; put back so a read-back does not disturb a pass under way.
struct TargetState {
    SDL_Renderer* renderer;
    SDL_Texture* target;
    SDL_Rect viewport;
    float scaleX, scaleY;

    explicit TargetState(SDL_Renderer* r) : renderer(r), target(SDL_GetRenderTarget(r)) {
        SDL_RenderGetViewport(r, &viewport);
        SDL_RenderGetScale(r, &scaleX, &scaleY);
    }
    ~TargetState() {
        SDL_SetRenderTarget(renderer, target);
        SDL_RenderSetScale(renderer, scaleX, scaleY);
        SDL_RenderSetViewport(renderer, &viewport);
    }
};
// SDL draws into a target through one framebuffer per target size and leaves the texture
// attached to it when the texture is destroyed. The driver keeps a texture's pixels while a
// framebuffer holds it, so every size ever drawn into would keep its last target alive (a
// finished step's mask, the photo's target). Attach nothing before the texture goes.
void DetachFromFramebuffer(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengles2") != 0)
        return;
    TargetState saved(renderer);
    // Binds the target's framebuffer with the texture attached, and makes the context current.
    if (SDL_SetRenderTarget(renderer, texture) != 0) return;
    // Looked up each time: the GL library may be loaded anew with another renderer.
    auto attach = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(
        SDL_GL_GetProcAddress("glFramebufferTexture2D"));
    if (attach != nullptr) attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}
}  // namespace

RenderTexture::RenderTexture(SDL_Renderer* renderer, int width, int height, bool depth)
    : _renderer(renderer), _width(width), _height(height), _depth(depth) {}

bool RenderTexture::Create() {
    if (IsCreated()) return true;
    if (_width <= 0 || _height <= 0) {
        Log::Line("RenderTexture: size " + std::to_string(_width) + "x" + std::to_string(_height) +
                  " is not a drawable size");
        return false;
    }
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_TARGET, _width, _height);
    if (texture == nullptr) {
        Log::Line("RenderTexture: " + std::to_string(_width) + "x" + std::to_string(_height) +
                  " could not be created: " + SDL_GetError());
        return false;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    _texture = Texture(texture);
    // A new GPU texture holds whatever memory it got; start from transparent.
    TargetState saved(_renderer);
    SDL_SetRenderTarget(_renderer, texture);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    return true;
}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::Release() {
    if (!IsCreated()) return;
    if (SDL_GetRenderTarget(_renderer) == _texture.Native())
        SDL_SetRenderTarget(_renderer, nullptr);
    DetachFromFramebuffer(_renderer, _texture.Native());
    _texture.Reset();
}

void RenderTexture::SetWidth(int width) {
    if (width != _width) Release();
    _width = width;
}

void RenderTexture::SetHeight(int height) {
    if (height != _height) Release();
    _height = height;
}

Texture* RenderTexture::GetTexture() {
    return Create() ? &_texture : nullptr;
}

std::optional<RgbaImage> RenderTexture::ReadPixels(PixelRect rect) {
    if (!Create()) return std::nullopt;
    if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > _width ||
        rect.y + rect.h > _height) {
        Log::Line("RenderTexture: read rectangle lies outside the texture");
        return std::nullopt;
    }
    RgbaImage image(rect.w, rect.h);
    TargetState saved(_renderer);
    SDL_SetRenderTarget(_renderer, _texture.Native());
    // SDL reads relative to the viewport: measure from the texture's own corner.
    SDL_RenderSetScale(_renderer, 1, 1);
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_Rect area{rect.x, rect.y, rect.w, rect.h};
    if (SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             rect.w * 4) != 0) {
        Log::Line(std::string("RenderTexture: read-back failed: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

std::optional<RgbaImage> RenderTexture::ReadPixels() {
    return ReadPixels(PixelRect{0, 0, _width, _height});
}

}  // namespace vb
