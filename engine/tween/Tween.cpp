/*
 * Turns elapsed time into a time within the current loop, then into eased progress for Apply.
 * Advance adds a frame's delta and calls Seek, while a Sequence calls Seek on its children
 * directly.
 */
#include "engine/tween/Tween.h"

#include <cmath>

namespace vb {

void Tween::SetTarget(const Object* target) {
    _hasTarget = target != nullptr;
    _targetKey = target;
    _targetLife = target ? target->LifeToken() : std::weak_ptr<const void>{};
}

float Tween::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + duration * static_cast<float>(loops);
}

void Tween::Advance(float delta) {
    _elapsed += delta;
    Seek(_elapsed);
}

void Tween::ApplyTime(float loopTime) {
    Apply(EaseValue(ease, duration > 0 ? loopTime / duration : 1.0f));
}

void Tween::Seek(float time) {
    if (IsFinished() || !TargetAlive()) return;
    _elapsed = time;
    if (time < delay) return;
    if (!_begun) {
        _begun = true;
        OnBegin();
    }
    float local = time - delay;
    // Handled before the division below; ApplyTime treats a zero duration as full progress.
    if (duration <= 0) {
        ApplyTime(0);
        Finish();
        return;
    }
    float loopIndex = std::floor(local / duration);
    if (loops >= 0 && loopIndex >= static_cast<float>(loops)) {
        Finish();
        return;
    }
    // With duration 2 and yoyo loops, local 2.5 gives loopIndex 1 and loopTime 0.5, applied
    // reversed as 1.5.
    float loopTime = local - loopIndex * duration;
    bool reversed = loopType == LoopType::YOYO && static_cast<int64_t>(loopIndex) % 2 == 1;
    ApplyTime(reversed ? duration - loopTime : loopTime);
}

void Tween::Finish() {
    // Kill with complete can arrive during the delay, before the start value was read.
    if (!_begun) {
        _begun = true;
        OnBegin();
    }
    // A yoyo with an even number of loops ends where it began.
    bool atStart = loopType == LoopType::YOYO && loops > 0 && loops % 2 == 0;
    ApplyTime(atStart ? 0 : duration);
    _completed = true;
    if (onComplete) {
        // The copy keeps the running function alive if the action replaces onComplete.
        auto action = onComplete;
        action();
    }
}

void Tween::Kill(bool complete) {
    if (IsFinished()) return;
    if (complete && loops >= 0 && TargetAlive()) {
        Finish();
        return;
    }
    _killed = true;
}

}  // namespace vb
