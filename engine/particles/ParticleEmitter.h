#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/scene2d/Renderable.h"

namespace vb {

// Emits and draws small sprites that fly, fall, spin, grow or shrink and fade: a burst when it
// plays, then a steady rate for a while. Particles live in world space from where the emitter
// was when they were born; the particle system advances them in the animation phase, with the
// engine's seeded Random, so a run repeats. Destroying the object ends them all. Owned by its
// GameObject.
class ParticleEmitter : public Renderable {
public:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float rotation = 0;
        float spin = 0;
        int sprite = 0;
        float twinklePhase = 0;  // in turns
    };

    const ParticleSettings& Settings() const { return _settings; }
    ParticleSettings& MutableSettings() { return _settings; }
    void SetSettings(ParticleSettings settings) { _settings = std::move(settings); }

    // Starts over: emits the burst after the start delay (now without one) and the rate from
    // then on.
    void Play();
    // No more emission; living particles finish their lives.
    void Stop();
    // Removes every particle at once.
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _playing; }
    // Playing, or particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }

    // The drawn size of a particle at its age, before the object's own scale.
    float ScaleOf(const Particle& p) const;

    // Ages, moves and culls the particles, then emits what the rate asks for.
    void Advance(float seconds);

    void Draw(DrawContext& context) override;

protected:
    void OnStart() override;

private:
    void Emit(int count);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _playTime = 0;
    float _emitDebt = 0;      // fractional particles owed by the rate
    bool _burstOwed = false;  // the burst waits for the start delay
};

}  // namespace vb
