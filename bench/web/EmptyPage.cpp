// The yardstick page: SDL2 with its OpenGL ES 2 renderer, a window the page's size, clearing
// and presenting once per animation frame, built with the game's flags and libraries.
#include <SDL2/SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <string_view>

namespace {
SDL_Renderer* g_renderer = nullptr;
bool g_ready = false;

void Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(g_renderer, 240, 200, 220, 255);
    SDL_RenderClear(g_renderer);
    SDL_RenderPresent(g_renderer);
    if (!g_ready) std::fprintf(stderr, "empty page ready\n");
    g_ready = true;
}
}  // namespace

int main(int argc, char** argv) {
    int width = 540;
    int height = 960;
    if (argc > 2 && std::string_view(argv[1]) == "--size")
        std::sscanf(argv[2], "%dx%d", &width, &height);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_Window* window = SDL_CreateWindow("empty", 0, 0, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    g_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    emscripten_set_main_loop(Frame, 0, true);
    return 0;
}
