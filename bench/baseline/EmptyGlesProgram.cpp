// The yardstick for the game's start and memory: an SDL program that opens a window (the
// offscreen driver with --headless) with an OpenGL ES 2 renderer, presents ten cleared frames
// and quits, printing its slowest frame (clear, present and wait for the GPU, as the game's
// headless frames do). With VB_MEMORY_REPORT set it also logs where its resident memory is
// after the last frame, in the game's columns. Usage: vb_empty_gles [--headless] [--size WxH]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/app/MemoryReport.h"

namespace {
constexpr int FRAMES = 10;
}  // namespace

int main(int argc, char** argv) {
    int width = 540;
    int height = 960;
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) return 2;
        } else {
            std::fprintf(stderr, "usage: vb_empty_gles [--headless] [--size WxH]\n");
            return 2;
        }
    }
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "vb_empty_gles: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "vb_empty_gles: %s\n", SDL_GetError());
        return 1;
    }
    using FinishFunction = void (*)();
    auto finish = reinterpret_cast<FinishFunction>(SDL_GL_GetProcAddress("glFinish"));
    double slowest = 0;
    double first = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        auto start = std::chrono::steady_clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 40, 20, 60, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_RenderFlush(renderer);
        if (finish && SDL_GL_GetCurrentContext()) finish();
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        // The first frame sets the driver up: the yardstick is a frame in the run.
        if (frame == 0) first = took.count();
        if (frame > 0 && took.count() > slowest) slowest = took.count();
    }
    std::printf("empty frames: slowest %.1f ms, first %.1f ms\n", slowest, first);
    if (vb::MemoryReport::Wanted()) std::printf("%s\n", vb::MemoryReport::Line("empty").c_str());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
