#pragma once

namespace vb {

// Whether this build may start threads. The browser build has none, so its page needs no
// cross-origin isolation; there the work that threads would do runs on the main thread.
class Threads {
public:
    static constexpr bool Available() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        return false;
#else
        return true;
#endif
    }
};

}  // namespace vb
