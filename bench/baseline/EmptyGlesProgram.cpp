// The yardstick for the game's start, memory, CPU and frame pacing: an SDL program that opens a
// window (the offscreen driver with --headless) with an OpenGL ES 2 renderer and presents
// cleared frames: ten by default, --frames N, or for --seconds S; --fps F paces them as the
// game's window does (sleep out what is left of each 1/F). It prints its slowest frame (clear,
// present and wait for the GPU, as the game's headless frames do) and the intervals between
// its presented frames in the game's frame-stats words. With VB_MEMORY_REPORT set it also logs
// where its resident memory is after the last frame, in the game's columns.
// Usage: vb_empty_gles [--headless] [--size WxH] [--frames N] [--seconds S] [--fps F]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/app/FrameIntervals.h"
#include "engine/app/MemoryReport.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int width = 540;
    int height = 960;
    bool headless = false;
    long frames = 10;
    double seconds = 0;
    int fps = 0;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--headless") == 0) {
            o.headless = true;
        } else if (std::strcmp(argv[i], "--size") == 0 && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2) return false;
        } else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            o.frames = std::strtol(argv[++i], nullptr, 10);
            if (o.frames < 1) return false;
        } else if (std::strcmp(argv[i], "--seconds") == 0 && hasValue) {
            o.seconds = std::strtod(argv[++i], nullptr);
            if (o.seconds <= 0) return false;
        } else if (std::strcmp(argv[i], "--fps") == 0 && hasValue) {
            o.fps = std::atoi(argv[++i]);
            if (o.fps < 0) return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: vb_empty_gles [--headless] [--size WxH] [--frames N] [--seconds S] "
                     "[--fps F]\n");
        return 2;
    }
    if (o.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "vb_empty_gles: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          o.width, o.height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "vb_empty_gles: %s\n", SDL_GetError());
        return 1;
    }
    using FinishFunction = void (*)();
    auto finish = reinterpret_cast<FinishFunction>(SDL_GL_GetProcAddress("glFinish"));
    // The driver's own name, for the benchmark table's machine line.
    using StringFunction = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<StringFunction>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    std::printf("empty renderer: %s\n", name ? reinterpret_cast<const char*>(name) : "unknown");
    double slowest = 0;
    double first = 0;
    vb::FrameIntervals shown;
    const Clock::time_point begin = Clock::now();
    auto since = [begin] { return std::chrono::duration<double>(Clock::now() - begin).count(); };
    for (long frame = 0; o.seconds > 0 ? since() < o.seconds : frame < o.frames; ++frame) {
        auto start = Clock::now();
        SDL_Event event;
        bool quit = false;
        while (SDL_PollEvent(&event)) quit = quit || event.type == SDL_QUIT;
        if (quit) break;
        SDL_SetRenderDrawColor(renderer, 40, 20, 60, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_RenderFlush(renderer);
        if (finish && SDL_GL_GetCurrentContext()) finish();
        shown.Mark(since());
        std::chrono::duration<double, std::milli> took = Clock::now() - start;
        // The first frame sets the driver up: the yardstick is a frame in the run.
        if (frame == 0) first = took.count();
        if (frame > 0 && took.count() > slowest) slowest = took.count();
        if (o.fps > 0) {
            auto budget = std::chrono::duration<double>(1.0 / o.fps);
            auto spent = Clock::now() - start;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    std::printf("empty frames: slowest %.1f ms, first %.1f ms\n", slowest, first);
    std::printf("%s\n", shown.Line("shown").c_str());
    if (vb::MemoryReport::Wanted()) std::printf("%s\n", vb::MemoryReport::Line("empty").c_str());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
