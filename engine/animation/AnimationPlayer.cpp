/*
 * Ties membership of the AnimationSystem to the enabled state, joining on enable and leaving on
 * disable.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/animation/AnimationSystem.h"

namespace vb {

void AnimationPlayer::OnEnabled() {
    AnimationSystem::Instance().Add(*this);
}

void AnimationPlayer::OnDisabled() {
    AnimationSystem::Instance().Remove(*this);
}

}  // namespace vb
