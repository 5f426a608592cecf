#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace vb {

enum class LoopType { RESTART, YOYO };

// One animation of a value over time: delay, duration, ease, loops and a completion action.
// It belongs to its target object and stops quietly once the target is destroyed. Owned by
// the TweenManager (or by the Sequence it was put in); reached through a TweenHandle.
class Tween {
public:
    virtual ~Tween() = default;

    void SetTarget(const Object* target);
    bool TargetAlive() const { return !_hasTarget || !_targetLife.expired(); }
    const void* TargetKey() const { return _targetKey; }

    Ease ease = DEFAULT_EASE;
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1 loops for ever
    LoopType loopType = LoopType::RESTART;
    bool unscaled = false;
    std::function<void()> onComplete;

    bool IsKilled() const { return _killed; }
    bool IsCompleted() const { return _completed; }
    bool IsFinished() const { return _killed || _completed; }
    bool inSequence = false;

    float TotalDuration() const;
    void Advance(float delta);
    // Puts the tween at a time since its start (delay included); sequences drive children so.
    void Seek(float time);
    // Stops; with complete, first jumps to the end value and runs the completion action.
    void Kill(bool complete);

protected:
    virtual void OnBegin() {}
    // Progress within the current loop, in seconds from 0 to duration.
    virtual void ApplyTime(float loopTime);
    virtual void Apply(float /*easedProgress*/) {}

private:
    void Finish();

    std::weak_ptr<const void> _targetLife;
    const void* _targetKey = nullptr;
    bool _hasTarget = false;
    bool _begun = false;
    bool _killed = false;
    bool _completed = false;
    float _elapsed = 0;
};

template <class T>
T LerpValue(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
template <>
inline Color LerpValue<Color>(const Color& a, const Color& b, float t) {
    return Color::Lerp(a, b, t);
}

// A tween of one property read and written through functions.
template <class T>
class PropertyTween : public Tween {
public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T from{};
    T to{};
    bool hasFrom = false;
    // Adjusts the end points once the start value is read (angles take the shortest way).
    std::function<void(T& from, T& to)> onBegin;

protected:
    void OnBegin() override {
        if (!hasFrom && getter) from = getter();
        if (onBegin) onBegin(from, to);
    }
    void Apply(float p) override {
        if (setter) setter(LerpValue(from, to, p));
    }
};

}  // namespace vb
