/*
 * Places tweens and callbacks on a timeline and, as the sequence's own time moves, seeks each
 * child to its share of it. Placing keeps `duration` at the furthest end, which Tween::Seek uses
 * to decide completion.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace vb {

void Sequence::Place(float at, std::shared_ptr<Tween> tween) {
    if (!tween) return;
    tween->inSequence = true;
    // Read once, so set a child's delay and loops before placing it. A 2 s tween with a 0.5 s
    // delay placed at 1 ends at 3.5.
    float end = at + tween->TotalDuration();
    _entries.push_back({at, std::move(tween), {}, false});
    _lastStart = at;
    _end = std::max(_end, end);
    duration = _end;
}

void Sequence::Append(std::shared_ptr<Tween> tween) {
    Place(_end, std::move(tween));
}

void Sequence::Join(std::shared_ptr<Tween> tween) {
    Place(_lastStart, std::move(tween));
}

void Sequence::Insert(float at, std::shared_ptr<Tween> tween) {
    Place(at, std::move(tween));
}

void Sequence::AppendInterval(float seconds) {
    _end += seconds;
    duration = _end;
}

void Sequence::AppendCallback(std::function<void()> callback) {
    InsertCallback(_end, std::move(callback));
}

void Sequence::InsertCallback(float at, std::function<void()> callback) {
    _entries.push_back({at, nullptr, std::move(callback), false});
    _end = std::max(_end, at);
    duration = _end;
}

void Sequence::ApplyTime(float loopTime) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        if (entry.tween) {
            entry.tween->Seek(loopTime - entry.start);
        } else if (!entry.called && loopTime >= entry.start && entry.callback) {
            // Marked before the call so a nested ApplyTime cannot run it twice; the copy survives
            // _entries growing meanwhile.
            entry.called = true;
            auto callback = entry.callback;
            callback();
        }
    }
}

}  // namespace vb
