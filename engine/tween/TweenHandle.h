#pragma once

#include <memory>

#include "engine/tween/Sequence.h"

namespace vb {

// What the tween factories return: a shared hold on a running tween, with chainable settings.
// Holding it does not keep the tween running past its end or its target.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> tween) : _tween(std::move(tween)) {}

    TweenHandle& SetEase(Ease ease) {
        return Set([&](Tween& t) { t.ease = ease; });
    }
    TweenHandle& SetDelay(float seconds) {
        return Set([&](Tween& t) { t.delay = seconds; });
    }
    // loops: a count, or -1 for ever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::RESTART) {
        return Set([&](Tween& t) {
            t.loops = loops;
            t.loopType = type;
        });
    }
    // Runs on the unscaled (real-time) clock.
    TweenHandle& SetUnscaled(bool unscaled = true) {
        return Set([&](Tween& t) { t.unscaled = unscaled; });
    }
    TweenHandle& OnComplete(std::function<void()> action) {
        return Set([&](Tween& t) { t.onComplete = std::move(action); });
    }
    void Kill(bool complete = false) {
        if (_tween) _tween->Kill(complete);
    }
    bool IsActive() const { return _tween && !_tween->IsFinished() && _tween->TargetAlive(); }
    const std::shared_ptr<Tween>& Get() const { return _tween; }

private:
    template <class F>
    TweenHandle& Set(F&& change) {
        if (_tween) change(*_tween);
        return *this;
    }
    std::shared_ptr<Tween> _tween;
};

// A handle on a Sequence, with its timeline operations.
class SequenceHandle : public TweenHandle {
public:
    explicit SequenceHandle(std::shared_ptr<Sequence> sequence)
        : TweenHandle(sequence), _sequence(std::move(sequence)) {}

    SequenceHandle& Append(const TweenHandle& t) {
        return Do([&] { _sequence->Append(t.Get()); });
    }
    SequenceHandle& Join(const TweenHandle& t) {
        return Do([&] { _sequence->Join(t.Get()); });
    }
    SequenceHandle& Insert(float at, const TweenHandle& t) {
        return Do([&] { _sequence->Insert(at, t.Get()); });
    }
    SequenceHandle& AppendInterval(float s) {
        return Do([&] { _sequence->AppendInterval(s); });
    }
    SequenceHandle& AppendCallback(std::function<void()> f) {
        return Do([&] { _sequence->AppendCallback(std::move(f)); });
    }
    SequenceHandle& InsertCallback(float at, std::function<void()> f) {
        return Do([&] { _sequence->InsertCallback(at, std::move(f)); });
    }

private:
    template <class F>
    SequenceHandle& Do(F&& change) {
        change();
        return *this;
    }
    std::shared_ptr<Sequence> _sequence;
};

}  // namespace vb
