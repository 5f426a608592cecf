#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace vb {

// A float picked uniformly between min and max (both included) for each particle.
struct FloatRange {
    float min = 0;
    float max = 0;
};

// What a particle emitter emits and how its particles move and fade: the whole look of a
// sparkle, a confetti or emoji burst, or a spray cloud. A value owned by its emitter; content
// sets it field by field. Distances are world units, angles degrees, times seconds.
struct ParticleSettings {
    int burstCount = 10;     // emitted at once when the emitter plays
    float emissionRate = 0;  // particles per second while playing
    float duration = 0;      // seconds of rate emission after Play; 0: until Stop
    FloatRange lifetime{1, 1};
    FloatRange startSpeed{2, 2};
    float direction = 90;     // centre of the spread: 0 is +x, 90 is up
    float spreadAngle = 360;  // whole width of the cone the velocities are picked in
    float spawnRadius = 0;    // particles start anywhere within this disc
    Vector2 gravity{0, 0};    // world units per second squared
    float startScale = 1;
    float endScale = 1;
    float startAlpha = 1;
    float endAlpha = 0;
    Color color = Color::White();  // alpha is multiplied by the faded alpha
    FloatRange startRotation{0, 0};
    FloatRange spin{0, 0};  // degrees per second
    bool additive = false;  // glows add light instead of covering
    bool playOnStart = true;
    float startDelay = 0;     // seconds from Play to the burst (and the rate)
    float drag = 0;           // share of its speed a particle loses per second, exponentially
    float growTime = 0;       // seconds a newborn particle takes to grow (with a slight overshoot)
    float twinkleRate = 0;    // size pulses per second, each particle in its own phase
    float twinkleDepth = 0;   // how far a pulse shrinks the particle, 0 to 1
    int maxParticles = 1000;  // emission stops at this count until some die
    // One is picked at random for each particle; empty ones draw nothing.
    std::vector<std::shared_ptr<const Sprite>> sprites;
};

}  // namespace vb
