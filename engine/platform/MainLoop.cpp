/*
 * Repeats the frame function until it returns false, then calls the end function once, from a
 * plain loop or from a callback the browser runs.
 */
#include "engine/platform/MainLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace vb {

#ifdef __EMSCRIPTEN__
namespace {
struct Loop {
    std::function<bool()> frame;
    std::function<void()> end;
};

void CallFrame(void* arg) {
    Loop& loop = *static_cast<Loop*>(arg);
    if (loop.frame()) return;
    emscripten_cancel_main_loop();
    loop.end();
}
}  // namespace

bool MainLoop::PacedByHost() {
    return true;
}

void MainLoop::Run(std::function<bool()> frame, std::function<void()> end, bool fixedStep) {
    // Lives as long as the page: the loop may call it after every caller is gone.
    auto* loop = new Loop{std::move(frame), std::move(end)};
    if (fixedStep) {
        // The last argument is false so that this call returns and the timing can be changed,
        // which needs a loop already set. The next call then leaves the stack while keeping the
        // runtime alive.
        emscripten_set_main_loop_arg(CallFrame, loop, 0, false);
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 1);
        emscripten_exit_with_live_runtime();
    }
    emscripten_set_main_loop_arg(CallFrame, loop, 0, true);
}
#else
bool MainLoop::PacedByHost() {
    return false;
}

void MainLoop::Run(std::function<bool()> frame, std::function<void()> end, bool) {
    while (frame()) {
    }
    end();
}
#endif

}  // namespace vb
