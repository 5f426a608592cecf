/*
 * Runs the calls that workers queued for the main thread, so a worker waiting on one can go on.
 */
#include "engine/platform/Threads.h"

#if defined(__EMSCRIPTEN__) && defined(__EMSCRIPTEN_PTHREADS__)
#include <emscripten/threading.h>
#include <sched.h>
#endif

namespace vb {

void Threads::ServeWorkers() {
#if defined(__EMSCRIPTEN__) && defined(__EMSCRIPTEN_PTHREADS__)
    emscripten_main_thread_process_queued_calls();
    sched_yield();
#endif
}

}  // namespace vb
