#pragma once

struct SDL_Renderer;
struct SDL_Texture;

namespace vb {

// Copies what the screen shows into a texture on the GPU, without a round trip through memory:
// the bottom-left `width` x `height` drawable pixels, rows bottom first. Only the OpenGL ES 2
// renderer can; false elsewhere (logged once) or when the driver refuses, e.g. a screen
// without alpha.
class ScreenCopy {
public:
    static bool Into(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height);
};

}  // namespace vb
