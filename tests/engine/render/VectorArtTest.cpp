/*
 * Checks how a VectorArt picks the density of its texture, when it makes, replaces and releases
 * that texture, and what a draw shows meanwhile. A request is rounded up to a density step,
 * rasterised through RasterWorker, uploaded and then reused, while EndScreenPass, called after the
 * draws of a pass, ages the pictures. Density reads 0 while no texture is held. The exact setting
 * and the rasterisation count are shared between tests, so the first is restored and the second
 * compared by difference.
 */
#include "engine/render/VectorArt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/PictureCache.h"
#include "engine/render/RasterWorker.h"
#include "support/CaseName.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace vb {

namespace {
// Declared 200 x 100 pixels and drawn as 2 x 1 units, so the texture is twice the density wide: 50
// gives 100 pixels, 200 gives 400.
const std::string BOX = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                        R"(<rect width="200" height="100" fill="#40a0e0"/></svg>)";
}  // namespace

struct DensityCase {
    const char* name;
    float asked;
    float step;
};

class VectorArtDensityTest : public ::testing::TestWithParam<DensityCase> {};

// Steps lie a factor of the square root of two apart: 12.5, 17.68, 25, 35.36, 50, 70.71 and so on.
// The tolerance allows for expected values written to two decimals.
TEST_P(VectorArtDensityTest, RoundsUpToAHalfOctaveStep) {
    EXPECT_NEAR(VectorArt::DensityStep(GetParam().asked), GetParam().step, 0.01f);
}

// The cases fix both ends as well as the rounding: 0 and 3 rise to the lowest step, 50 stays where
// it is, 50.5 goes up a whole step, and 5000 is capped.
INSTANTIATE_TEST_SUITE_P(
    Requests, VectorArtDensityTest,
    ::testing::Values(DensityCase{"Nothing", 0, 12.5f}, DensityCase{"BelowTheSmallest", 3, 12.5f},
                      DensityCase{"ExactlyAStep", 50, 50},
                      DensityCase{"JustAboveAStep", 50.5f, 70.71f},
                      DensityCase{"LobbyPreview", 49, 50}, DensityCase{"ClosestFraming", 192, 200},
                      DensityCase{"PastTheLargest", 5000, VectorArt::MAX_DENSITY}),
    test::CaseNamed());

class VectorArtTest : public RenderTest {};

// 49 rounds up to 50 and 190 to 200. The ask for 20 in between returns the same pointer, since the
// denser texture already held serves it.
TEST_F(VectorArtTest, MakesNothingUntilDrawnThenOnlyGrows) {
    VectorArt art(Renderer(), "box", BOX, Vector2(200, 100));
    EXPECT_EQ(art.Density(), 0);
    const Texture* small = art.TextureFor(49);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->Width(), 100);  // 2 units at 50 pixels each
    EXPECT_EQ(small->Height(), 50);
    EXPECT_EQ(art.TextureFor(20), small) << "drawing smaller keeps the sharper texture";
    const Texture* large = art.TextureFor(190);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->Width(), 400);
    EXPECT_EQ(art.Density(), 200);
}

// By rounding alone 116 needs the 141.42 step. An art that already holds 100 may be stretched by
// that 16 %, while 130 is past the allowance; the fresh art has nothing to stretch and goes
// straight to 141.42.
TEST_F(VectorArtTest, APopALittleLargerKeepsTheTextureAndARealZoomMakesASharperOne) {
    VectorArt art(Renderer(), "box", BOX, Vector2(200, 100));
    const Texture* resting = art.TextureFor(100);
    ASSERT_NE(resting, nullptr);
    EXPECT_EQ(art.TextureFor(116), resting) << "a 16 % pop draws the texture it has";
    EXPECT_EQ(art.Density(), 100);
    ASSERT_NE(art.TextureFor(130), nullptr);
    EXPECT_NEAR(art.Density(), 141.42f, 0.01f) << "30 % larger is a new step";
    VectorArt fresh(Renderer(), "fresh", BOX, Vector2(200, 100));
    ASSERT_NE(fresh.TextureFor(116), nullptr);
    EXPECT_NEAR(fresh.Density(), 141.42f, 0.01f) << "a first picture is never drawn magnified";
}

// The idle art was last drawn before the first pass, so four passes with a limit of 2 release its
// texture, while the other renews its use in each pass. A release is not final: the next
// TextureFor makes the texture again.
TEST_F(VectorArtTest, ATextureNoScreenPassDrawsIsReleasedAndMadeAgainWhenDrawn) {
    VectorArt drawn(Renderer(), "drawn", BOX, Vector2(200, 100));
    VectorArt idle(Renderer(), "idle", BOX, Vector2(200, 100));
    ASSERT_TRUE(drawn.TextureFor(100));
    ASSERT_TRUE(idle.TextureFor(100));
    for (int pass = 0; pass < 4; ++pass) {
        ASSERT_TRUE(drawn.TextureFor(100));
        VectorArt::EndScreenPass(2);
    }
    EXPECT_EQ(drawn.Density(), 100);
    EXPECT_EQ(idle.Density(), 0) << "not drawn in the last two passes";
    EXPECT_TRUE(idle.TextureFor(100));
    EXPECT_EQ(idle.Density(), 100);
}

TEST_F(VectorArtTest, AKeptPictureStaysWhenNoScreenPassDrawsIt) {
    VectorArt kept(Renderer(), "kept", BOX, Vector2(200, 100));
    VectorArt idle(Renderer(), "idle", BOX, Vector2(200, 100));
    kept.SetKept(true);
    ASSERT_TRUE(kept.TextureFor(100));
    ASSERT_TRUE(idle.TextureFor(100));
    for (int pass = 0; pass < 4; ++pass) VectorArt::EndScreenPass(2);
    EXPECT_EQ(kept.Density(), 100);
    EXPECT_EQ(idle.Density(), 0);
    // One pass is enough here: the last draw is already four passes back, further than the limit
    // of 2.
    kept.SetKept(false);
    VectorArt::EndScreenPass(2);
    EXPECT_EQ(kept.Density(), 0) << "let go again once no longer kept";
}

TEST_F(VectorArtTest, APictureAskedForAgainWhileNoScreenPassDrawsItStays) {
    VectorArt asked(Renderer(), "asked", BOX, Vector2(200, 100));
    VectorArt idle(Renderer(), "idle", BOX, Vector2(200, 100));
    ASSERT_TRUE(asked.TextureFor(100));
    ASSERT_TRUE(idle.TextureFor(100));
    // Prefetch at a density already held starts no job, yet it counts as a use in that pass, so
    // this count must not move.
    const int64_t made = RasterWorker::Rasterisations();
    for (int pass = 0; pass < 4; ++pass) {
        asked.Prefetch(100);
        VectorArt::EndScreenPass(2);
    }
    EXPECT_EQ(asked.Density(), 100) << "a view coming soon still wants it";
    EXPECT_EQ(idle.Density(), 0);
    EXPECT_EQ(RasterWorker::Rasterisations(), made) << "kept, not made again";
}

// Both asks give null and Density stays 0, so to a caller a failed drawing looks like one that has
// not been made; drawing code has to accept a null texture.
TEST_F(VectorArtTest, ADrawingThatCannotBeReadGivesNoTextureAndIsNotTriedEveryFrame) {
    VectorArt broken(Renderer(), "broken", "<svg this is not", Vector2(10, 10));
    EXPECT_EQ(broken.TextureFor(100), nullptr);
    EXPECT_EQ(broken.TextureFor(100), nullptr);
    EXPECT_EQ(broken.Density(), 0);
}

// 150 rounds up to 200, which covers the 141.42 step that 120 needs, so the second call adds no
// job. TextureFor(190) needs 200 as well and takes the result of the prefetched job, so the count
// rises by 1 in all.
TEST_F(VectorArtTest, APrefetchedPictureIsUsedAndNotRasterisedAgain) {
    VectorArt art(Renderer(), "ahead", BOX, Vector2(200, 100));
    const int64_t before = RasterWorker::Rasterisations();
    art.Prefetch(150);
    art.Prefetch(120);  // covered by the job under way
    EXPECT_EQ(art.Density(), 0) << "nothing on the GPU before it is drawn or uploaded";
    const Texture* texture = art.TextureFor(190);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 400);
    EXPECT_EQ(RasterWorker::Rasterisations() - before, 1);
}

// A window: drawing shows the softer picture while the sharper one is made on a worker.
class VectorArtWindowTest : public VectorArtTest {
protected:
    // The setting outlives the test, so TearDown must put it back; googletest runs TearDown even
    // when SetUp skips the test.
    void SetUp() override {
        VectorArtTest::SetUp();
        VectorArt::SetExact(false);
    }
    void TearDown() override {
        VectorArt::SetExact(true);
        VectorArtTest::TearDown();
    }
};

TEST_F(VectorArtWindowTest, KeepsDrawingTheSofterPictureUntilTheSharperOneIsMade) {
    VectorArt art(Renderer(), "box", BOX, Vector2(200, 100));
    const Texture* soft = art.TextureFor(50);
    ASSERT_NE(soft, nullptr) << "with nothing to show, the first picture is waited for";
    {
        RasterWorker::Hold hold;  // the sharper one stays queued
        EXPECT_EQ(art.TextureFor(200), soft);
        EXPECT_EQ(art.Density(), 50);
    }
    // The draw under the hold queued the job itself, so no Prefetch is needed; Upload(true) waits
    // for it and puts the pixels on the GPU.
    ASSERT_TRUE(art.Upload(true));
    EXPECT_EQ(art.Density(), 200);
    EXPECT_EQ(art.TextureFor(200)->Width(), 400);
}

// In an exact run a draw would wait for the prefetched job. While held it returns null instead and
// leaves the job be; once the flag is cleared, the same call waits and gives the texture.
TEST_F(VectorArtTest, HeldArtIsNotWaitedForWhenDrawn) {
    VectorArt art(Renderer(), "held", BOX, Vector2(200, 100));
    art.Prefetch(100);
    art.SetHeld(true);
    EXPECT_EQ(art.TextureFor(100), nullptr) << "a loading set brings it in its own turn";
    art.SetHeld(false);
    EXPECT_NE(art.TextureFor(100), nullptr);
}

}  // namespace vb
