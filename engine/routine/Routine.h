#pragma once

#include <cstdint>
#include <functional>
#include "engine/platform/Coroutine.h"

namespace vb {

// What a suspended routine waits for before it resumes.
enum class WaitKind { NONE, SECONDS, REAL_SECONDS, NEXT_FRAME, END_OF_FRAME, UNTIL };

// The wait state shared by a routine and every routine it awaits (the chain runs as one). The
// routine says what it waits for; the scheduler that resumed it stamps when, once it suspends.
struct RoutineState {
    WaitKind kind = WaitKind::NONE;
    float seconds = 0;
    double deadline = 0;
    int64_t suspendFrame = 0;
    std::function<bool()> condition;
    std::coroutine_handle<> leaf;
    bool finished = false;
    int exceptions = 0;  // exceptions that left a routine of the chain since it was resumed
};

// A timed routine: a C++20 coroutine started by a component (StartRoutine). Inside it,
// `co_await Wait::Seconds(1)` and the other waits of Wait suspend it; `co_await OtherRoutine()`
// runs another routine to its end first. A routine is a member function: the sanitizer build's
// clang (14, with coverage instrumentation) cannot compile a static or free one ("cannot
// represent a difference across sections").
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it nested, in the same chain as the caller.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// The awaitable made by Wait's factories.
struct WaitRequest {
    WaitKind kind = WaitKind::NEXT_FRAME;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}
};

// The waits a routine can await.
struct Wait {
    // Seconds of game (scaled) time.
    static WaitRequest Seconds(float seconds) { return {WaitKind::SECONDS, seconds, {}}; }
    // Seconds of real (unscaled) time.
    static WaitRequest RealSeconds(float seconds) { return {WaitKind::REAL_SECONDS, seconds, {}}; }
    // Resume in the next frame, after the every-frame hooks.
    static WaitRequest NextFrame() { return {WaitKind::NEXT_FRAME, 0, {}}; }
    // Resume at the end of this frame, after rendering.
    static WaitRequest EndOfFrame() { return {WaitKind::END_OF_FRAME, 0, {}}; }
    // Resume in the first later frame in which the condition holds.
    static WaitRequest Until(std::function<bool()> condition) {
        return {WaitKind::UNTIL, 0, std::move(condition)};
    }
};

// Identifies a started routine, so that it can be stopped.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace vb
