/*
 * Checks that TextureRetire::Flush disturbs nothing around it. Each test draws, drops its
 * reference to a texture, flushes, and then reads pixels back, once from a RenderTexture and once
 * from the screen. The pending flag and the flush count are shared by the whole process, so the
 * first test begins by flushing what is left over and compares the count by difference.
 */
#include "engine/render/TextureRetire.h"

#include <SDL2/SDL.h>

#include <optional>

#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace vb {

using TextureRetireTest = RenderTest;

namespace {
struct RendererState {
    SDL_Texture* target = nullptr;
    SDL_Rect viewport{};
    float scaleX = 0;
    float scaleY = 0;

    explicit RendererState(SDL_Renderer* renderer) : target(SDL_GetRenderTarget(renderer)) {
        SDL_RenderGetViewport(renderer, &viewport);
        SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    }
    // The target compares by pointer and the scales exactly: a state left alone or put back reads
    // the same bit for bit.
    bool operator==(const RendererState& other) const {
        return target == other.target && SDL_RectEquals(&viewport, &other.viewport) &&
               scaleX == other.scaleX && scaleY == other.scaleY;
    }
};
}  // namespace

// A texture let go asks for one flush; it runs between two draws into a target without
// changing the target, its viewport or scale, or what the draws on either side of it leave.
TEST_F(TextureRetireTest, AReleaseIsFlushedOnceAndLeavesTheDrawingAlone) {
    (void)TextureRetire::Flush(Renderer());
    ASSERT_FALSE(TextureRetire::Pending());
    EXPECT_FALSE(TextureRetire::Flush(Renderer())) << "nothing was let go";

    RenderTexture kept(Renderer(), 40, 20);
    // Green outlives the flush and is drawn after it, so the last pixel check also covers a
    // texture that is still held.
    auto green = SolidTexture(2, 2, Color(0, 1, 0));
    auto red = SolidTexture(2, 2, Color(1, 0, 0));
    Device().SetTarget(&kept);
    Device().SetViewport(PixelRect{0, 0, 40, 20});
    Device().Clear(Color(0, 0, 1));
    Device().DrawQuad(*red, Rect(0, 0, 10, 20), Color::White(), BlendMode::NORMAL);
    // Let go after its draw is issued and before anything is read, so the flush comes while that
    // draw may still be queued.
    red.reset();
    EXPECT_TRUE(TextureRetire::Pending());

    const RendererState before(Renderer());
    const int flushes = TextureRetire::Flushes();
    EXPECT_TRUE(TextureRetire::Flush(Renderer()));
    EXPECT_EQ(TextureRetire::Flushes(), flushes + 1);
    EXPECT_FALSE(TextureRetire::Pending());
    EXPECT_TRUE(RendererState(Renderer()) == before) << "the target or its view changed";
    EXPECT_FALSE(TextureRetire::Flush(Renderer())) << "flushed twice for one release";

    Device().DrawQuad(*green, Rect(30, 0, 10, 20), Color::White(), BlendMode::NORMAL);
    Device().SetTarget(nullptr);
    std::optional<RgbaImage> image = kept.ReadPixels();
    ASSERT_TRUE(image);
    // Red fills x 0 to 10 and green 30 to 40, so x = 5, 20 and 35 fall in red, the blue clear and
    // green.
    EXPECT_TRUE(PixelNear(*image, 5, 10, Color(1, 0, 0)));
    EXPECT_TRUE(PixelNear(*image, 20, 10, Color(0, 0, 1)));
    EXPECT_TRUE(PixelNear(*image, 35, 10, Color(0, 1, 0)));
}

// The screen keeps what was drawn on it before a flush made between the draw and the read.
TEST_F(TextureRetireTest, TheScreenKeepsItsPixelsThroughAFlush) {
    auto green = SolidTexture(2, 2, Color(0, 1, 0));
    Device().SetTarget(nullptr);
    Device().Clear(Color(0, 0, 1));
    Device().DrawQuad(*green, Rect(0, 0, 50, 50), Color::White(), BlendMode::NORMAL);
    SolidTexture(2, 2, Color(1, 0, 0)).reset();
    ASSERT_TRUE(TextureRetire::Flush(Renderer()));
    std::optional<RgbaImage> screen = Device().ReadScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(PixelNear(*screen, 10, 10, Color(0, 1, 0)));
    // Ten pixels in from the far corner is outside the 50 x 50 quad on any screen at least 60
    // pixels wide.
    EXPECT_TRUE(PixelNear(*screen, screen->width - 10, screen->height - 10, Color(0, 0, 1)));
}

}  // namespace vb
