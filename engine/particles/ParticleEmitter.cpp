/*
 * Simulates a list of particles and draws them as sprite quads. Play resets the clock and emits
 * the burst or leaves it owed; each Advance then moves and culls the living particles before it
 * pays an owed burst and the rate's share. Emit picks a particle's random values once, at birth,
 * while Draw works out size and fade afresh from age. Settings are read live, so most changes to
 * them also affect particles already flying.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderDevice.h"
#include "engine/tween/Ease.h"

namespace vb {

namespace {
float Pick(FloatRange range) {
    // A fixed range draws no random number, so it leaves the shared sequence where it was.
    return range.min == range.max ? range.min : Random::Range(range.min, range.max);
}
}  // namespace

void ParticleEmitter::OnStart() {
    if (_settings.playOnStart) Play();
}

void ParticleEmitter::Play() {
    _playing = true;
    _playTime = 0;
    _emitDebt = 0;
    // With a delay the burst is left for Advance to emit. Particles from an earlier Play are kept
    // and still count towards the maximum.
    _burstOwed = _settings.startDelay > 0;
    if (!_burstOwed) Emit(_settings.burstCount);
}

void ParticleEmitter::Stop() {
    _playing = false;
}

void ParticleEmitter::Emit(int count) {
    Vector3 origin = GetTransform().Position();
    // The maximum may have been lowered below the living count, so the room is held at zero or
    // more.
    int room = std::max(0, _settings.maxParticles - static_cast<int>(_particles.size()));
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = Vector2(origin.x, origin.y);
        if (_settings.spawnRadius > 0) {
            // Square root of a uniform value spreads the starts evenly over the disc.
            float r = _settings.spawnRadius * std::sqrt(Random::Value());
            float a = Random::Range(0.0f, 360.0f) * Mathf::DEG_TO_RAD;
            p.position += Vector2(std::cos(a), std::sin(a)) * r;
        }
        float half = _settings.spreadAngle * 0.5f;
        // A direction of 90 with a spread of 60 gives angles from 60 to 120 degrees.
        float angle = (_settings.direction + (half > 0 ? Random::Range(-half, half) : 0.0f)) *
                      Mathf::DEG_TO_RAD;
        p.velocity = Vector2(std::cos(angle), std::sin(angle)) * Pick(_settings.startSpeed);
        // The floor keeps age / lifetime defined in ScaleOf and Draw, even for a lifetime of zero.
        p.lifetime = std::max(1e-4f, Pick(_settings.lifetime));
        p.rotation = Pick(_settings.startRotation);
        p.spin = Pick(_settings.spin);
        int spriteCount = static_cast<int>(_settings.sprites.size());
        p.sprite = spriteCount > 1 ? Random::Range(0, spriteCount) : 0;
        // Drawn only when it twinkles, so emitters without it repeat their old sequences.
        if (_settings.twinkleRate > 0) p.twinklePhase = Random::Value();
        _particles.push_back(p);
    }
}

float ParticleEmitter::ScaleOf(const Particle& p) const {
    const float t = Mathf::Clamp01(p.age / p.lifetime);
    float scale = Mathf::LerpUnclamped(_settings.startScale, _settings.endScale, t);
    // Growth multiplies the start-to-end scale instead of replacing it, so both run from birth at
    // the same time.
    if (_settings.growTime > 0 && p.age < _settings.growTime)
        scale *= EaseValue(Ease::OUT_BACK, p.age / _settings.growTime);
    if (_settings.twinkleRate > 0) {
        const float turn = _settings.twinkleRate * p.age + p.twinklePhase;
        // The pulse is 1 at whole turns and 0 at half turns; with a depth of 0.4 the size swings
        // between 1 and 0.6 of its normal value.
        const float pulse = 0.5f + 0.5f * std::cos(turn * 2 * Mathf::PI);
        scale *= 1 - Mathf::Clamp01(_settings.twinkleDepth) * (1 - pulse);
    }
    return scale;
}

void ParticleEmitter::Advance(float seconds) {
    // An exponential makes the drag independent of how time is cut into steps: two steps of 0.1 s
    // slow a particle as much as one of 0.2 s.
    const float keep = _settings.drag > 0 ? std::exp(-_settings.drag * seconds) : 1.0f;
    for (Particle& p : _particles) {
        p.age += seconds;
        // Velocity changes before position, so this step's move already includes its gravity and
        // drag.
        p.velocity += _settings.gravity * seconds;
        p.velocity = p.velocity * keep;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    // Culling before emission frees room under the maximum for this step's newborns, which first
    // move in the next step.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!_playing) return;
    _playTime += seconds;
    if (_burstOwed) {
        if (_playTime < _settings.startDelay) return;
        _burstOwed = false;
        // Restarts the clock at the burst, so the duration does not include the delay: 0.6 s
        // played with a 0.5 s delay leaves 0.1 s.
        _playTime -= _settings.startDelay;
        Emit(_settings.burstCount);
    }
    bool emitting = _settings.duration <= 0 || _playTime <= _settings.duration;
    if (emitting && _settings.emissionRate > 0) {
        // Carries the fraction over: a rate of 10 over 0.25 s owes 2.5, emits 2 and keeps 0.5.
        // Whole particles refused for lack of room are dropped, not owed.
        _emitDebt += _settings.emissionRate * seconds;
        int count = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(count);
        Emit(count);
    }
    // A finished timed emitter stops playing; an untimed one plays until Stop.
    if (_settings.duration > 0 && _playTime > _settings.duration) _playing = false;
    // A burst-only emitter is done once its burst is out; the early return above keeps it playing
    // through a start delay.
    if (_settings.duration <= 0 && _settings.emissionRate <= 0) _playing = false;
}

void ParticleEmitter::Draw(DrawContext& context) {
    if (context.device == nullptr || _particles.empty() || _settings.sprites.empty()) return;
    Vector3 lossy = GetTransform().LossyScale();
    BlendMode mode = _settings.additive ? BlendMode::ADDITIVE : BlendMode::NORMAL;
    for (const Particle& p : _particles) {
        const auto& sprite = _settings.sprites[static_cast<size_t>(p.sprite)];
        if (!sprite || !sprite->IsValid()) continue;
        float t = Mathf::Clamp01(p.age / p.lifetime);
        float scale = ScaleOf(p);
        float alpha = Mathf::LerpUnclamped(_settings.startAlpha, _settings.endAlpha, t);
        Color tint = _settings.color.WithAlpha(_settings.color.a * alpha);
        if (tint.a <= 0 || scale == 0) continue;
        // Positions are already in world space, so only the view is applied to them; the object's
        // scale changes the sprites' size, not their spread.
        Affine2D place = context.view * Affine2D::TRS(p.position, p.rotation,
                                                      Vector2(scale * lossy.x, scale * lossy.y));
        SpriteFrame frame = sprite->FrameAt(context.device->DrawnDensity(place));
        if (frame)
            context.device->DrawQuad(*frame.texture, frame.source,
                                     place.MapQuad(sprite->size, sprite->pivot), tint, mode);
    }
}

}  // namespace vb
