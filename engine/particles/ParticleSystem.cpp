/*
 * Connects the emitters to the engine's frame loop, stepping those that are active and enabled.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEmitter.h"

namespace vb {

int ParticleSystem::Install(Engine& engine) {
    // Delta time is read inside the callback, so each run uses the current frame's value.
    return engine.AddSystem(FramePhase::ANIMATION, [] { AdvanceAll(Time::DeltaTime()); });
}

void ParticleSystem::AdvanceAll(float seconds) {
    if (!Engine::Exists()) return;
    for (ParticleEmitter* emitter : Engine::Instance().FindAll<ParticleEmitter>())
        if (emitter->IsActiveAndEnabled()) emitter->Advance(seconds);
}

}  // namespace vb
