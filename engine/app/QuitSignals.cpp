#include "engine/app/QuitSignals.h"

#include <SDL_hints.h>

#include <csignal>

namespace vb {

namespace {

volatile std::sig_atomic_t g_signal = 0;

void SetAction(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Calls under way carry on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// Only async-signal-safe work: a flag, and the default action back for whatever comes next.
void OnSignal(int signal) {
    g_signal = signal;
    SetAction(SIGTERM, SIG_DFL);
    SetAction(SIGINT, SIG_DFL);
}

}  // namespace

void QuitSignals::Install() {
    // SDL would otherwise turn each signal into a quit event that only a pumped frame sees.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SetAction(SIGTERM, OnSignal);
    SetAction(SIGINT, OnSignal);
}

bool QuitSignals::Requested() {
    return g_signal != 0;
}

int QuitSignals::Signal() {
    return g_signal;
}

}  // namespace vb
