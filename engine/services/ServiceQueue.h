#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace vb {

class Engine;

// Where the SDK stand-ins put the events they raise, so that each arrives on the main thread in
// a later frame, after its delay of real time, the way an SDK delivers its callbacks. The engine
// pumps it at the start of every frame once it is attached. Owned by Services.
class ServiceQueue {
public:
    ServiceQueue() = default;
    ~ServiceQueue();
    ServiceQueue(const ServiceQueue&) = delete;
    ServiceQueue& operator=(const ServiceQueue&) = delete;

    // Runs `event` in the first frame after this one in which `delaySeconds` of real time have
    // passed. Events due in the same frame run in the order of their due time, then of posting.
    void Post(float delaySeconds, std::function<void()> event);
    // Runs every event that is due; events posted meanwhile wait for a later frame.
    void Pump();
    [[nodiscard]] size_t Pending() const { return _events.size(); }
    void Clear() { _events.clear(); }

    // Pumps the queue in the input phase of every frame of `engine`, until Detach.
    void Attach(Engine& engine);
    void Detach();

private:
    struct Event {
        double due = 0;
        int64_t postFrame = 0;
        uint64_t order = 0;
        std::function<void()> run;
    };

    std::vector<Event> _events;
    uint64_t _nextOrder = 0;
    int _systemId = 0;
    uint64_t _engineGeneration = 0;
};

}  // namespace vb
