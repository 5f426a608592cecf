/*
 * Links nested coroutines into one chain sharing a RoutineState, whose leaf is the coroutine to
 * resume next. Awaiting a routine moves the leaf down to the child, finishing moves it back to the
 * parent, and a wait records its terms there.
 */
#include "engine/routine/Routine.h"

namespace vb {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle done) noexcept {
    auto& promise = done.promise();
    if (promise.parent) {
        promise.state->leaf = promise.parent;
        return promise.parent;
    }
    promise.state->finished = true;
    return std::noop_coroutine();
}

// The exception is counted and goes no further; the routine then reaches its final suspend, so a
// waiting parent resumes as usual.
void Routine::promise_type::unhandled_exception() {
    if (state) ++state->exceptions;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    auto& promise = _handle.promise();
    promise.state = caller.promise().state;
    promise.parent = caller;
    promise.state->leaf = _handle;
    return _handle;
}

void WaitRequest::await_suspend(Routine::Handle waiter) const {
    RoutineState& state = *waiter.promise().state;
    state.kind = kind;
    state.leaf = waiter;
    state.seconds = seconds;
    state.condition = condition;
}

}  // namespace vb
