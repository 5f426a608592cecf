/*
 * Checks when a render target's texture comes into being, when it goes, and what is left of it in
 * the driver. A target makes its texture on first use, whether by drawing or by reading, and drops
 * it on release or when its size changes. SDL does not show what its framebuffers hold, so two
 * helpers ask OpenGL directly: one finds the framebuffer behind a target, the other looks up later
 * what is attached to it. Both need the fixture's GL context to be current.
 */
#include "engine/render/RenderTexture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengles2.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/engine/render/RenderTestFixture.h"

namespace vb {

using RenderTextureTest = RenderTest;

namespace {
// Looks up a GL function at run time in the current context. The cast is unchecked, so the pointer
// type must be the one that belongs to the name.
template <typename Function>
Function Gl(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// The driver's framebuffer that SDL draws into `target` through, while it is the target.
GLuint FramebufferOf(RenderDevice& device, RenderTexture& target) {
    // The binding is the target's only between the two SetTarget calls, so it has to be read
    // there. Callers are left with a red target and with the screen as the current one.
    device.SetTarget(&target);
    device.Clear(Color(1, 0, 0));
    GLint framebuffer = 0;
    Gl<PFNGLGETINTEGERVPROC>("glGetIntegerv")(GL_FRAMEBUFFER_BINDING, &framebuffer);
    device.SetTarget(nullptr);
    return static_cast<GLuint>(framebuffer);
}

// What is attached to that framebuffer's colour now: GL_NONE when nothing holds a texture there.
GLint AttachedTo(GLuint framebuffer) {
    // SDL keeps its own record of GL state, so the binding found here is put back before
    // returning; otherwise later drawing could land in the inspected framebuffer.
    GLint bound = 0;
    Gl<PFNGLGETINTEGERVPROC>("glGetIntegerv")(GL_FRAMEBUFFER_BINDING, &bound);
    auto bind = Gl<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer");
    bind(GL_FRAMEBUFFER, framebuffer);
    // GL_NONE is 0, so starting at -1 keeps a failed query from passing for an empty attachment.
    GLint type = -1;
    Gl<PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC>("glGetFramebufferAttachmentParameteriv")(
        GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    bind(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return type;
}
}  // namespace

// A texture left attached keeps its pixels in the driver after it is gone, until another
// target of the same size is drawn into: a finished step's mask would stay for the rest of play.
TEST_F(RenderTextureTest, AReleasedTargetLeavesNoPixelsAttachedInTheDriver) {
    RenderTexture target(Renderer(), 96, 48);
    GLuint framebuffer = FramebufferOf(Device(), target);
    // Framebuffer 0 is the default one, not one made for a texture.
    ASSERT_NE(framebuffer, 0u);
    ASSERT_EQ(AttachedTo(framebuffer), GL_TEXTURE) << "the fixture shows nothing";
    target.Release();
    EXPECT_EQ(AttachedTo(framebuffer), GL_NONE);
    // Drawing into it again attaches the new texture, which starts clear.
    std::optional<RgbaImage> image = target.ReadPixels();
    ASSERT_TRUE(image);
    EXPECT_TRUE(PixelNear(*image, 48, 24, Color::Clear()));
    // Getting the same framebuffer back shows that the checks before and after the release look at
    // the one this target really uses.
    EXPECT_EQ(FramebufferOf(Device(), target), framebuffer);
    EXPECT_EQ(AttachedTo(framebuffer), GL_TEXTURE);
}

TEST_F(RenderTextureTest, ADestroyedTargetLeavesNoPixelsAttachedInTheDriver) {
    // Declared outside the block because the framebuffer is inspected after the target's
    // destructor has run.
    GLuint framebuffer = 0;
    {
        RenderTexture target(Renderer(), 96, 48);
        framebuffer = FramebufferOf(Device(), target);
        ASSERT_EQ(AttachedTo(framebuffer), GL_TEXTURE);
    }
    EXPECT_EQ(AttachedTo(framebuffer), GL_NONE);
}

TEST_F(RenderTextureTest, ReleasingATargetInUseKeepsTheOtherTargetDrawing) {
    RenderTexture gone(Renderer(), 96, 48);
    RenderTexture kept(Renderer(), 40, 20);
    (void)FramebufferOf(Device(), gone);
    Device().SetTarget(&kept);
    Device().Clear(Color(0, 0, 1));
    // Released between the clear and the draw, while the other target is current. If detaching
    // left a different framebuffer bound, the green quad would miss the kept target; its right
    // half must also still show the blue from before.
    gone.Release();
    auto green = SolidTexture(2, 2, Color(0, 1, 0));
    Device().DrawQuad(*green, Rect(0, 0, 20, 20), Color::White(), BlendMode::NORMAL);
    Device().SetTarget(nullptr);
    std::optional<RgbaImage> image = kept.ReadPixels();
    ASSERT_TRUE(image);
    EXPECT_TRUE(PixelNear(*image, 10, 10, Color(0, 1, 0)));
    EXPECT_TRUE(PixelNear(*image, 30, 10, Color(0, 0, 1)));
}

TEST_F(RenderTextureTest, ReleaseFreesTheTextureAndTheNextUseStartsClear) {
    RenderTexture target(Renderer(), 32, 16);
    EXPECT_FALSE(target.IsCreated());
    Device().SetTarget(&target);
    // Red, so that pixels surviving the release would show up in the clear check at the end.
    Device().Clear(Color(1, 0, 0));
    EXPECT_TRUE(target.IsCreated());
    Device().SetTarget(nullptr);
    target.Release();
    EXPECT_FALSE(target.IsCreated());
    auto image = target.ReadPixels();
    ASSERT_TRUE(image);
    EXPECT_TRUE(target.IsCreated());
    EXPECT_TRUE(PixelNear(*image, 16, 8, Color::Clear()));
}

TEST_F(RenderTextureTest, NewSizeReplacesALiveTexture) {
    RenderTexture target(Renderer(), 32, 16);
    ASSERT_TRUE(target.Create());
    target.SetWidth(20);
    target.SetHeight(30);
    // Changing the size drops the old texture at once, and the next use creates one with the new
    // width and height.
    EXPECT_FALSE(target.IsCreated());
    auto image = target.ReadPixels();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 20);
    EXPECT_EQ(image->height, 30);
    EXPECT_EQ(target.GetTexture()->Width(), 20);
    EXPECT_EQ(target.GetTexture()->Height(), 30);
}

TEST_F(RenderTextureTest, ReadPixelsOfARectangleIsTopDown) {
    RenderTexture target(Renderer(), 8, 8);
    auto green = SolidTexture(2, 2, Color(0, 1, 0));
    Device().SetTarget(&target);
    Device().Clear(Color::Black());
    Device().DrawQuad(*green, Rect(0, 0, 8, 2), Color::White(), BlendMode::NORMAL);  // top rows
    // Rows 0 and 1 of the target are green and row 2 is black. OpenGL reads rows from the bottom
    // up, so without a flip the first row here would be black.
    auto rows = target.ReadPixels(PixelRect{2, 0, 4, 3});
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->width, 4);
    EXPECT_TRUE(PixelNear(*rows, 1, 0, Color(0, 1, 0)));
    EXPECT_TRUE(PixelNear(*rows, 1, 2, Color::Black()));
}

TEST_F(RenderTextureTest, BadSizesAndRectanglesLogOnceAndGiveNothing) {
    std::vector<std::string> lines;
    // The sink gets views that do not own their text, so each line is copied.
    Log::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    RenderTexture empty(Renderer(), 0, 16);
    EXPECT_FALSE(empty.Create());
    EXPECT_EQ(empty.GetTexture(), nullptr);
    RenderTexture small(Renderer(), 4, 4);
    // The rectangle starts inside but ends at 2 + 4 = 6, beyond the 4 pixel edge; it is refused,
    // not cut down to fit.
    EXPECT_FALSE(small.ReadPixels(PixelRect{2, 2, 4, 4}));
    // The sink refers to a local vector, so it is removed before the first ASSERT, which could
    // leave the test early.
    Log::SetSink({});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("0x16"), std::string::npos) << lines[0];
    EXPECT_NE(lines[2].find("outside"), std::string::npos) << lines[2];
}

TEST_F(RenderTextureTest, PhotoSizedRenderReadsBackAndEncodes) {
    RenderTexture photo(Renderer(), 720, 980, /*depth=*/true);
    EXPECT_TRUE(photo.HasDepth());
    auto pink = SolidTexture(4, 4, Color(1, 0.4f, 0.6f));
    Device().SetTarget(&photo);
    Device().Clear(Color(0.2f, 0.2f, 0.2f));
    Device().DrawQuad(*pink, Rect(160, 240, 400, 500), Color::White(), BlendMode::NORMAL);
    Device().SetTarget(nullptr);
    auto image = photo.ReadPixels(PixelRect{0, 0, 720, 980});
    // The image read back has its own pixels, so the target can go before they are encoded.
    photo.Release();
    ASSERT_TRUE(image);
    auto jpeg = ImageCodec::EncodeJpeg(*image, 75);
    auto decoded = ImageCodec::DecodeJpeg(jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 720);
    EXPECT_EQ(decoded->height, 980);
    // The sample is the quad's centre, (160 + 560) / 2 and (240 + 740) / 2. JPEG is lossy, hence a
    // tolerance of 8 instead of the usual 4.
    EXPECT_TRUE(PixelNear(*decoded, 360, 490, Color(1, 0.4f, 0.6f), 8));
    EXPECT_TRUE(PixelNear(*decoded, 20, 20, Color(0.2f, 0.2f, 0.2f), 8));
}

}  // namespace vb
