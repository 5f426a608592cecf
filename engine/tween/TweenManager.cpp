/*
 * Keeps the list of registered tweens and advances it from a step added to the Engine. That step's
 * lambda owns the manager, while a static weak pointer lets callers find it and expires with it.
 * Kill only marks tweens; Advance later removes the finished ones, those whose target has gone and
 * those now driven by a sequence.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace vb {

namespace {
// Expires with the engine, which keeps the manager in its tween step.
std::weak_ptr<TweenManager>& Current() {
    static std::weak_ptr<TweenManager> current;
    return current;
}
}  // namespace

TweenManager& TweenManager::Running() {
    if (TweenManager* running = RunningIfAny()) return *running;
    auto made = std::make_shared<TweenManager>();
    Engine::Instance().AddSystem(FramePhase::TWEENS, [made] {
        made->Advance(Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
    Current() = made;
    return *made;
}

TweenManager* TweenManager::RunningIfAny() {
    return Current().lock().get();
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (tween) _tweens.push_back(std::move(tween));
}

void TweenManager::Advance(float delta, float unscaledDelta) {
    // Tweens made by a completion action start on the next frame.
    size_t count = _tweens.size();
    // Completion actions may add tweens and so reallocate the vector, hence the index and the
    // copied pointer. With three tweens, one added by the first lands at index 3, while the loop
    // still ends at index 2.
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = _tweens[i];
        if (tween->inSequence || tween->IsFinished() || !tween->TargetAlive()) continue;
        tween->Advance(tween->unscaled ? unscaledDelta : delta);
    }
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) {
        return t->inSequence || t->IsFinished() || !t->TargetAlive();
    });
}

int TweenManager::Kill(const Object& target, bool complete) {
    int killed = 0;
    // Killing with complete can run an action that starts a new tween on this same target; the
    // count taken here leaves that one running.
    size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = _tweens[i];
        if (tween->TargetKey() != &target || tween->IsFinished() || tween->inSequence) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const Object& target) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const auto& t) {
        return t->TargetKey() == &target && !t->IsFinished() && !t->inSequence;
    });
}

size_t TweenManager::Count() const {
    return std::count_if(_tweens.begin(), _tweens.end(),
                         [](const auto& t) { return !t->IsFinished() && !t->inSequence; });
}

}  // namespace vb
