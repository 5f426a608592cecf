/*
 * Copies the screen into a texture by calling OpenGL ES directly beneath SDL's renderer. It checks
 * the renderer, looks up the GL functions, flushes SDL's queue, then binds, copies and unbinds; a
 * failed step returns false, and only the first failure is logged.
 */
#include "engine/render/ScreenCopy.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengles2.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace vb {

namespace {
bool g_refusalLogged = false;

// Returns false so that a caller can log and fail in one statement.
bool Refuse(const std::string& why) {
    if (!g_refusalLogged) {
        Log::Line("ScreenCopy: " + why + "; still layers are drawn every frame");
        g_refusalLogged = true;
    }
    return false;
}
}  // namespace

bool ScreenCopy::Into(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengles2") != 0)
        return Refuse(std::string("renderer ") + (info.name ? info.name : "?") +
                      " cannot copy the screen");
    // Looked up each time: the GL library may be loaded anew with another renderer.
    auto copy =
        reinterpret_cast<PFNGLCOPYTEXSUBIMAGE2DPROC>(SDL_GL_GetProcAddress("glCopyTexSubImage2D"));
    auto error = reinterpret_cast<PFNGLGETERRORPROC>(SDL_GL_GetProcAddress("glGetError"));
    if (copy == nullptr || error == nullptr) return Refuse("no glCopyTexSubImage2D");
    // What is queued reaches the screen first; the screen is what GL reads from.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderFlush(renderer);
    // Errors left by earlier GL calls are drained here, so that the one read after the copy
    // belongs to the copy.
    while (error() != GL_NO_ERROR) {
    }
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return Refuse(std::string("texture not bound: ") + SDL_GetError());
    copy(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    // Read before unbinding, whose own GL calls could add an error.
    const GLenum failed = error();
    SDL_GL_UnbindTexture(texture);
    if (failed != GL_NO_ERROR)
        return Refuse("the driver refused the copy (" + std::to_string(failed) + ")");
    return true;
}

}  // namespace vb
