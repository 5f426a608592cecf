#include "engine/render/TextureRetire.h"

#include "engine/render/RenderTexture.h"

namespace vb {

namespace {
bool pending = false;
int flushes = 0;
}  // namespace

void TextureRetire::NoteReleased() {
    pending = true;
}

bool TextureRetire::Pending() {
    return pending;
}

int TextureRetire::Flushes() {
    return flushes;
}

bool TextureRetire::Flush(SDL_Renderer* renderer) {
    if (!pending || renderer == nullptr) return false;
    {
        // Made cleared (a batch of its own) and released at once; its state is put back.
        RenderTexture batch(renderer, 1, 1);
        if (!batch.Create()) return false;
    }
    // Its own release is retired by the next flush: four bytes.
    pending = false;
    ++flushes;
    return true;
}

}  // namespace vb
