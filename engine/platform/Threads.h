#pragma once

namespace vb {

// Whether this build may start threads, and whether its main thread may wait for them. The
// browser has two builds: one without threads, for a page without cross-origin isolation,
// where the work threads would do runs on the main thread; and one with them, for an isolated
// page. In both the main thread is the page's: it must never sit waiting on a lock a worker
// holds for long, since the workers' own file and console calls are served by it.
class Threads {
public:
    static constexpr bool Available() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        return false;
#else
        return true;
#endif
    }
    // False in a browser: there the main thread checks on a worker's result instead of
    // sleeping until it comes, serving the workers' calls while it checks.
    static constexpr bool MainThreadMaySleep() {
#ifdef __EMSCRIPTEN__
        return false;
#else
        return true;
#endif
    }
    // Where the main thread may not sleep: serves what the workers asked of it (their file and
    // console calls) and gives them a moment. Nothing elsewhere.
    static void ServeWorkers();
};

}  // namespace vb
