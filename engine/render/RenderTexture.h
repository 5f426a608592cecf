#pragma once

#include <optional>

#include "engine/render/PixelRect.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace vb {

// An offscreen RGBA8 target that cameras draw into and quads can then show. Owned by the
// component or step that uses it; borrows the renderer, which must outlive it.
//
// The GPU texture is made on first use (Create, GetTexture, ReadPixels, or being made a
// target) and freed, in the driver too, by Release or the destructor; the next use makes it
// again, cleared to transparent.
class RenderTexture {
public:
    // `depth` is kept for callers that ask for a depth buffer; 2D drawing never uses one.
    RenderTexture(SDL_Renderer* renderer, int width, int height, bool depth = false);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // Makes the GPU texture now if it is not there; false (and a log line) when it cannot.
    [[nodiscard]] bool Create();
    void Release();
    bool IsCreated() const { return _texture.IsValid(); }

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool HasDepth() const { return _depth; }
    // A new size takes effect at the next creation; a live texture of another size is
    // released first, so a size never disagrees with the texture behind it.
    void SetWidth(int width);
    void SetHeight(int height);

    // The texture to draw from or into, made if needed; null when it cannot be made.
    Texture* GetTexture();

    // Reads back a rectangle (or all of it), rows from the top; empty on failure (logged).
    [[nodiscard]] std::optional<RgbaImage> ReadPixels(PixelRect rect);
    [[nodiscard]] std::optional<RgbaImage> ReadPixels();

private:
    SDL_Renderer* _renderer;
    int _width;
    int _height;
    bool _depth;
    Texture _texture;
};

}  // namespace vb
