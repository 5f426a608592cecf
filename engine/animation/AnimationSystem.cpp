/*
 * Advances the enabled animation players once per ANIMATION phase, holding them through Refs that
 * are tested before use. Players add and remove themselves, and Step works on a copy of the list
 * so that such changes cannot disturb the pass.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace vb {

AnimationSystem& AnimationSystem::Instance() {
    static std::unique_ptr<AnimationSystem> system;
    static uint64_t generation = 0;
    // A new engine generation needs a new system, because the step callback was registered with
    // the earlier engine. This also drops the old player list.
    if (!system || generation != Engine::Generation()) {
        system = std::make_unique<AnimationSystem>();
        generation = Engine::Generation();
        Engine::Instance().AddSystem(FramePhase::ANIMATION, [s = system.get()] { s->Step(); });
    }
    return *system;
}

void AnimationSystem::Add(AnimationPlayer& player) {
    // Clears out expired entries first, so the list does not keep growing with them.
    std::erase_if(_players, [](const Ref<AnimationPlayer>& p) { return !p; });
    _players.emplace_back(player);
}

void AnimationSystem::Remove(AnimationPlayer& player) {
    std::erase_if(_players, [&](const Ref<AnimationPlayer>& p) { return !p || p == &player; });
}

void AnimationSystem::Step() {
    float delta = Time::DeltaTime();
    // Players enabled by a callback during the pass start next frame.
    std::vector<Ref<AnimationPlayer>> players = _players;
    // Checked again at each turn, since an earlier player's Advance may have destroyed or disabled
    // this one.
    for (Ref<AnimationPlayer>& player : players)
        if (player && player->IsActiveAndEnabled()) player->Advance(delta);
}

}  // namespace vb
