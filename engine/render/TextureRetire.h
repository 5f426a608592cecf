#pragma once

struct SDL_Renderer;

namespace vb {

// Lets the driver free the textures the game has let go. The software driver keeps every
// texture its last batch of drawing read until it starts another batch, and a frame that draws
// nothing (a headless frame no screenshot keeps) starts none, so pictures released between two
// shown frames stayed in memory until the next one was drawn. Clearing a 1x1 target of its own
// starts that batch without touching the screen or any other target. Main thread only, like
// every render call.
class TextureRetire {
public:
    // Called whenever an SDL texture is destroyed.
    static void NoteReleased();
    // Textures were destroyed since the last Flush.
    static bool Pending();
    // When textures were destroyed since the last call, has the driver let go of them too; the
    // renderer's target, viewport and scale stay as they were. True when it flushed.
    static bool Flush(SDL_Renderer* renderer);
    // Flushes done so far, for the tests.
    static int Flushes();
};

}  // namespace vb
