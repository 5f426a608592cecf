/*
 * Holds delayed callbacks and runs them from the engine's frame loop. Post stamps each with a due
 * time, the current frame and a running number; Pump picks by these, and Attach and Detach tie
 * Pump to one engine.
 */
#include "engine/services/ServiceQueue.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace vb {

ServiceQueue::~ServiceQueue() {
    Detach();
}

void ServiceQueue::Post(float delaySeconds, std::function<void()> event) {
    if (!event) return;
    double due = Time::UnscaledTimePrecise() + std::max(0.0f, delaySeconds);
    // The running number settles ties between equal due times.
    _events.push_back({due, Time::FrameCount(), _nextOrder++, std::move(event)});
}

void ServiceQueue::Pump() {
    const double now = Time::UnscaledTimePrecise();
    const int64_t frame = Time::FrameCount();
    for (;;) {
        // The earliest due event that was posted before this frame; an event may post more.
        auto next = _events.end();
        for (auto it = _events.begin(); it != _events.end(); ++it) {
            // An event posted in frame 7 can run in frame 8 at the earliest, even with no delay,
            // so an event that reposts itself cannot keep this loop going.
            if (it->postFrame >= frame || it->due > now) continue;
            if (next == _events.end() || it->due < next->due ||
                (it->due == next->due && it->order < next->order))
                next = it;
        }
        if (next == _events.end()) return;
        // Moved out and erased before the call, because the callback may post and so reallocate
        // the vector. The search then starts afresh.
        std::function<void()> run = std::move(next->run);
        _events.erase(next);
        run();
    }
}

void ServiceQueue::Attach(Engine& engine) {
    Detach();
    _systemId = engine.AddSystem(FramePhase::INPUT, [this] { Pump(); });
    _engineGeneration = Engine::Generation();
}

void ServiceQueue::Detach() {
    // The id belongs to one engine; after that engine has been replaced, the same number could
    // name another system.
    if (_systemId != 0 && Engine::Exists() && Engine::Generation() == _engineGeneration)
        Engine::Instance().RemoveSystem(_systemId);
    _systemId = 0;
}

}  // namespace vb
