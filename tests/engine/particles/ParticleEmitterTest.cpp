#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/engine/scene2d/SceneRenderFixture.h"
#include "tests/support/EngineFixture.h"

namespace vb {

class ParticleEmitterTest : public test::EngineFixture {
protected:
    void SetUp() override { ParticleSystem::Install(*engine); }

    ParticleEmitter& MakeEmitter(ParticleSettings settings, Vector3 position = {}) {
        GameObject& object = GameObject::Create("Emitter");
        object.GetTransform().SetPosition(position);
        auto& emitter = object.AddComponent<ParticleEmitter>();
        emitter.SetSettings(std::move(settings));
        return emitter;
    }

    static ParticleSettings Burst(int count, float lifetime) {
        ParticleSettings s;
        s.burstCount = count;
        s.lifetime = {lifetime, lifetime};
        return s;
    }

    // Where a seeded burst of scattered particles is half a second in.
    std::vector<Vector2> ScatterAfterHalfASecond(uint64_t seed) {
        Random::Seed(seed);
        ParticleSettings s = Burst(12, 2);
        s.startSpeed = {1, 4};
        s.spreadAngle = 120;
        s.spawnRadius = 0.5f;
        s.gravity = {0, -9.8f};
        ParticleEmitter& emitter = MakeEmitter(s);
        Seconds(0.5f);
        std::vector<Vector2> positions;
        for (const auto& p : emitter.Particles()) positions.push_back(p.position);
        GameObject::DestroyImmediate(emitter.GetGameObject());
        return positions;
    }
};

TEST_F(ParticleEmitterTest, ABurstLivesForItsLifetimeThenIsGone) {
    ParticleEmitter& emitter = MakeEmitter(Burst(25, 1));
    EXPECT_EQ(emitter.ParticleCount(), 0);  // plays when it starts, in its first frame
    Frames(1);
    EXPECT_EQ(emitter.ParticleCount(), 25);
    Seconds(0.85f);
    EXPECT_EQ(emitter.ParticleCount(), 25);
    EXPECT_TRUE(emitter.IsAlive());
    Seconds(0.2f);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_FALSE(emitter.IsAlive());
}

TEST_F(ParticleEmitterTest, PlayOnCallRateDurationAndStop) {
    ParticleSettings s = Burst(3, 10);
    s.playOnStart = false;
    s.emissionRate = 20;
    s.duration = 1;
    ParticleEmitter& emitter = MakeEmitter(s);
    Seconds(0.5f);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    emitter.Play();
    EXPECT_EQ(emitter.ParticleCount(), 3);  // the burst at once
    Seconds(1.5f);
    // 20 a second for one second, give or take the last frame's rounding.
    EXPECT_GE(emitter.ParticleCount(), 3 + 19);
    EXPECT_LE(emitter.ParticleCount(), 3 + 21);
    EXPECT_FALSE(emitter.IsPlaying());

    emitter.MutableSettings().duration = 0;  // until stopped
    emitter.Play();
    Seconds(0.5f);
    emitter.Stop();
    int afterStop = emitter.ParticleCount();
    Seconds(0.5f);
    EXPECT_EQ(emitter.ParticleCount(), afterStop);
    EXPECT_GT(afterStop, 3 + 19 + 3 + 8);
}

TEST_F(ParticleEmitterTest, ParticlesMoveFallAndStartWhereTheEmitterIs) {
    ParticleSettings s = Burst(1, 5);
    s.direction = 0;
    s.spreadAngle = 0;
    s.startSpeed = {2, 2};
    ParticleEmitter& straight = MakeEmitter(s, {1, 1, 0});
    s.startSpeed = {0, 0};
    s.gravity = {0, -10};
    ParticleEmitter& falling = MakeEmitter(s, {-1, 0, 0});
    Frames(1);
    straight.GetTransform().SetPosition({50, 50, 0});  // born particles stay in the world
    Seconds(0.5f);
    ASSERT_EQ(straight.ParticleCount(), 1);
    Vector2 p = straight.Particles()[0].position;
    EXPECT_NEAR(p.x, 1 + 2 * (31.0f / 60.0f), 1e-3f);
    EXPECT_NEAR(p.y, 1, 1e-4f);
    Vector2 q = falling.Particles()[0].position;
    EXPECT_NEAR(q.x, -1, 1e-4f);
    EXPECT_LT(q.y, -1.0f);  // about g t^2 / 2 = 1.4 down after 31 frames
    EXPECT_GT(q.y, -1.6f);
}

TEST_F(ParticleEmitterTest, TheSameSeedRepeatsARunAndAnotherSeedDoesNot) {
    auto first = ScatterAfterHalfASecond(7);
    auto again = ScatterAfterHalfASecond(7);
    auto other = ScatterAfterHalfASecond(8);
    ASSERT_EQ(first.size(), 12u);
    ASSERT_EQ(again.size(), 12u);
    bool differs = false;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], again[i]);
        differs = differs || !(first[i] == other[i]);
    }
    EXPECT_TRUE(differs);
}

TEST_F(ParticleEmitterTest, AnInactiveEmitterWaitsAndADestroyedOneIsGone) {
    ParticleEmitter& paused = MakeEmitter(Burst(4, 1));
    ParticleEmitter& doomed = MakeEmitter(Burst(4, 1));
    Frames(1);
    paused.GetGameObject().SetActive(false);
    GameObject::Destroy(doomed.GetGameObject());
    Seconds(2);
    EXPECT_EQ(engine->FindAll<ParticleEmitter>().size(), 0u);
    paused.GetGameObject().SetActive(true);
    EXPECT_EQ(paused.ParticleCount(), 4);  // time stood still while inactive
}

TEST_F(ParticleEmitterTest, ADelayedBurstWaitsAndDragSlowsItsParticles) {
    ParticleSettings s = Burst(6, 3);
    s.startDelay = 0.5f;
    s.startSpeed = {4, 4};
    s.drag = 3;
    ParticleEmitter& emitter = MakeEmitter(s);
    Seconds(0.4f);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_TRUE(emitter.IsAlive());  // playing, the burst still owed
    int frames = 0;
    while (emitter.ParticleCount() == 0 && frames++ < 30) Frames(1);
    EXPECT_NEAR(frames, 6, 1);  // a tenth of a second later
    ASSERT_EQ(emitter.ParticleCount(), 6);
    Seconds(1);
    for (const auto& p : emitter.Particles()) {
        // e^-3 of the start speed is left after a second; without drag it would be 4.
        EXPECT_NEAR(p.velocity.Magnitude(), 4 * std::exp(-3.0f), 0.05f);
        // A dragged burst stops short: 4 / 3 units at most, against 4 without drag.
        EXPECT_LT(p.position.Magnitude(), 4.0f / 3.0f);
        EXPECT_GT(p.position.Magnitude(), 1.0f);
    }
}

TEST_F(ParticleEmitterTest, NewbornParticlesGrowAndTwinkleWithinTheirDepth) {
    ParticleSettings s = Burst(20, 4);
    s.growTime = 0.2f;
    s.twinkleRate = 2;
    s.twinkleDepth = 0.5f;
    s.startScale = 1;
    s.endScale = 1;
    ParticleEmitter& emitter = MakeEmitter(s);
    Frames(1);
    ParticleEmitter::Particle born = emitter.Particles()[0];
    born.age = 0;
    EXPECT_EQ(emitter.ScaleOf(born), 0);  // a burst pops in from nothing
    Seconds(1);
    float smallest = 2;
    float largest = 0;
    for (float age = 1; age < 2; age += 0.02f)
        for (ParticleEmitter::Particle p : emitter.Particles()) {
            p.age = age;
            smallest = std::min(smallest, emitter.ScaleOf(p));
            largest = std::max(largest, emitter.ScaleOf(p));
        }
    EXPECT_NEAR(smallest, 0.5f, 0.01f);
    EXPECT_NEAR(largest, 1, 0.01f);
    // Each particle twinkles in its own phase: at one moment they are not all one size.
    std::vector<float> now;
    for (const auto& p : emitter.Particles()) now.push_back(emitter.ScaleOf(p));
    EXPECT_GT(*std::max_element(now.begin(), now.end()) - *std::min_element(now.begin(), now.end()),
              0.1f);
}

using ParticleDrawTest = SceneRenderTest;

// One red particle that fades from alpha 1 to 0 and shrinks from 2 to 0 over 2 seconds,
// drawn half way through its life over blue.
TEST_F(ParticleDrawTest, DrawsFadedAndScaledParticlesAtTheirPositions) {
    ParticleSystem::Install(*engine);
    MakeCamera("Camera", 9.6f, {0, 0, -10}, BLUE);
    GameObject& object = GameObject::Create("Sparkle");
    object.GetTransform().SetPosition({2, 3, 0});
    auto& emitter = object.AddComponent<ParticleEmitter>();
    ParticleSettings s;
    s.burstCount = 1;
    s.lifetime = {2, 2};
    s.startSpeed = {0, 0};
    s.startScale = 2;
    s.endScale = 0;
    s.sprites = {SolidSprite(RED, {2, 2})};
    emitter.SetSettings(s);
    Frames(60);  // one second: alpha 0.5, scale 1 (a 2 x 2 sprite covers 1 unit either way)
    RgbaImage image = Screen();
    Dump(image, "particles_fade");
    EXPECT_TRUE(PixelNear(image, PxX(2), PxY(3), Color(0.5f, 0, 0.5f), 6));
    EXPECT_TRUE(PixelNear(image, PxX(2.7f), PxY(3), Color(0.5f, 0, 0.5f), 6));
    EXPECT_TRUE(PixelNear(image, PxX(3.3f), PxY(3), BLUE));
}

}  // namespace vb
