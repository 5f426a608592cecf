#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace vb {

class Component;

// Runs the routines of all components: resumes them when their wait is over and drops those
// whose owner is gone, disabled or that were stopped. Owned by the Engine.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    // Frame step: routines waiting for time, a frame or a condition.
    void ResumeTimed();
    // Frame step: routines waiting for the end of the frame.
    void ResumeEndOfFrame();

private:
    struct Record {
        uint64_t id = 0;
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        Routine::Handle root;
        RoutineState state;
        bool stopped = false;
    };

    bool IsDue(const Record& record, bool endOfFrame) const;
    void Resume(Record& record);
    // When the wait the routine suspended on began, and the exceptions it reported.
    static void Stamp(RoutineState& state);
    void Compact();
    static void DestroyFrame(Record& record);

    std::vector<std::unique_ptr<Record>> _records;
    uint64_t _nextId = 1;
    int _resumeDepth = 0;
};

}  // namespace vb
