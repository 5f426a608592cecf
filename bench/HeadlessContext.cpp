/*
 * Makes the shared SDL renderer on the first call and returns the same pointer afterwards; a
 * failed attempt stays null and is not repeated.
 */
#include "bench/HeadlessContext.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace vb::bench {

SdlContext* HeadlessContext() {
    static std::unique_ptr<SdlContext> context = [] {
        // SDL reads these when it starts, so they come before Create.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SdlContextOptions options;
        options.headless = true;
        options.windowWidth = 1080;
        options.windowHeight = 1920;
        std::string error;
        auto made = SdlContext::Create(options, error);
        if (!made) std::fprintf(stderr, "benchmarks: no renderer: %s\n", error.c_str());
        return made;
    }();
    return context.get();
}

}  // namespace vb::bench
