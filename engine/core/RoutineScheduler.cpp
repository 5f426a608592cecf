/*
 * Runs coroutines from a list of records. Start runs a body to its first wait, Stamp gives that
 * wait its frame number and deadline, and the two frame steps resume the records that IsDue finds
 * ready. Stopping only marks a record; Compact later removes it and destroys its coroutine frame.
 * Records sit behind pointers, so references to them stay valid when a running routine starts
 * another and the list grows.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vb {

RoutineScheduler::~RoutineScheduler() {
    for (auto& record : _records) DestroyFrame(*record);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto record = std::make_unique<Record>();
    record->id = _nextId++;
    record->owner = Ref<Component>(owner);
    // StopAll compares this plain address, which still matches once the Ref has gone empty; it is
    // not dereferenced.
    record->ownerKey = &owner;
    record->root = routine.Release();
    if (!record->root) return {};
    record->root.promise().state = &record->state;
    record->state.leaf = record->root;
    Record& ref = *record;
    _records.push_back(std::move(record));
    // Like any routine start, the body runs at once up to its first wait.
    Resume(ref);
    // The routine may already be over here, finished or refused for an inactive owner; IsRunning
    // then answers false.
    return RoutineHandle{ref.id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // Only a mark, because a routine may stop itself while its frame is still executing.
    for (auto& record : _records)
        if (record->id == handle.id) record->stopped = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& record : _records)
        if (record->ownerKey == &owner) record->stopped = true;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& record : _records)
        if (record->id == handle.id) return !record->stopped && !record->state.finished;
    return false;
}

size_t RoutineScheduler::Count() const {
    return std::count_if(_records.begin(), _records.end(),
                         [](const auto& r) { return !r->stopped && !r->state.finished; });
}

bool RoutineScheduler::IsDue(const Record& record, bool endOfFrame) const {
    const RoutineState& state = record.state;
    // End-of-frame waits skip the frame check below, so one begun earlier in this frame can end in
    // it.
    if (endOfFrame) return state.kind == WaitKind::END_OF_FRAME;
    if (state.kind == WaitKind::END_OF_FRAME || state.kind == WaitKind::NONE) return false;
    // A wait never ends in the frame it began, whatever it waits for.
    if (Time::FrameCount() <= state.suspendFrame) return false;
    switch (state.kind) {
        case WaitKind::SECONDS:
            return Time::TimeSinceStartPrecise() >= state.deadline;
        case WaitKind::REAL_SECONDS:
            return Time::UnscaledTimePrecise() >= state.deadline;
        case WaitKind::UNTIL:
            // A missing condition counts as met.
            return !state.condition || state.condition();
        default:
            return true;
    }
}

void RoutineScheduler::Resume(Record& record) {
    if (record.stopped || record.state.finished) return;
    // An inactive owner ends the routine for good; enabling it again does not continue it.
    if (!record.owner || !record.owner->IsActiveAndEnabled()) {
        record.stopped = true;
        return;
    }
    // Cleared first, so that Stamp can tell a new wait from the one just over.
    record.state.kind = WaitKind::NONE;
    ++_resumeDepth;
    record.state.leaf.resume();
    --_resumeDepth;
    Stamp(record.state);
}

void RoutineScheduler::Stamp(RoutineState& state) {
    for (; state.exceptions > 0; --state.exceptions)
        Log::Line("Routine: an exception left a routine; the routine ends");
    if (state.kind == WaitKind::NONE) return;
    // The clock stands still while routines run, so this is the time the wait began.
    state.suspendFrame = Time::FrameCount();
    // A wait of 2 seconds begun at 10.5 is due in the first frame whose clock reads 12.5 or more.
    if (state.kind == WaitKind::SECONDS)
        state.deadline = Time::TimeSinceStartPrecise() + state.seconds;
    if (state.kind == WaitKind::REAL_SECONDS)
        state.deadline = Time::UnscaledTimePrecise() + state.seconds;
}

void RoutineScheduler::ResumeTimed() {
    // Routines started during the pass land past this count; they have already run to their first
    // wait. Indexing survives the list growing, where iterators would not.
    size_t count = _records.size();
    for (size_t i = 0; i < count; ++i) {
        Record& record = *_records[i];
        // Marked even when the wait is not over, or the record would linger until it was due.
        if (!record.owner) record.stopped = true;
        if (!record.stopped && !record.state.finished && IsDue(record, false)) Resume(record);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    size_t count = _records.size();
    for (size_t i = 0; i < count; ++i) {
        Record& record = *_records[i];
        if (!record.stopped && !record.state.finished && IsDue(record, true)) Resume(record);
    }
    Compact();
}

void RoutineScheduler::DestroyFrame(Record& record) {
    if (record.root) record.root.destroy();
    record.root = {};
}

void RoutineScheduler::Compact() {
    // A routine is still executing further up the call stack, and its frame must not be destroyed
    // under it.
    if (_resumeDepth > 0) return;
    std::vector<std::unique_ptr<Record>> done;
    // Stable, so the remaining routines keep resuming in the order they were started.
    auto it = std::stable_partition(_records.begin(), _records.end(), [](const auto& r) {
        return !r->stopped && !r->state.finished;
    });
    std::move(it, _records.end(), std::back_inserter(done));
    _records.erase(it, _records.end());
    // Frames are destroyed after the list is consistent: a local's destructor may start or stop
    // other routines.
    for (auto& record : done) DestroyFrame(*record);
}

}  // namespace vb
