/*
 * Renders canvases into textures and compares single pixels with colours worked out from the
 * layout. Tests build UI elements, draw them through DrawCanvas or directly with a DrawContext,
 * then read the target back. Besides plain images they cover fills, fades, masks, cropping, text
 * and the world and camera canvas modes. The world canvas test also checks that ray hits follow
 * from the last draw: they exist only once the canvas was drawn to the screen.
 */
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace vb::test {

using CanvasDrawTest = UiRenderTest;

TEST_F(CanvasDrawTest, ImagesDrawTheirColourWhereTheirRectIs) {
    const Color red(1, 0, 0, 1);
    const Color blue(0, 0, 1, 1);
    const Color clear = Color::Clear();
    Canvas& canvas = MakeCanvas();
    // A 540 x 960 target with the reference scaler: every canvas unit is half a pixel.
    canvas.GetGameObject().AddComponent<CanvasScaler>();
    GameObject& root = canvas.GetGameObject();

    RectTransform& plain = MakeElement("Plain", root, {-300, 600}, {200, 100});
    plain.GetGameObject().AddComponent<Image>().SetSprite(SolidSprite(red));
    RectTransform& bar = MakeElement("Bar", root, {0, 0}, {400, 100});
    Image& fill = bar.GetGameObject().AddComponent<Image>();
    fill.SetSprite(SolidSprite(blue));
    fill.SetType(ImageType::FILLED);
    // A quarter of the 400-unit bar is 100 units, so blue runs from x -200 to -100. The probes at
    // -110 and -90 stand on either side of that edge.
    fill.SetFillAmount(0.25f);
    RectTransform& faded = MakeElement("Faded", root, {300, 600}, {200, 200});
    faded.GetGameObject().AddComponent<Image>().SetSprite(SolidSprite(red));
    // Red at half alpha over a clear target leaves (0.5, 0, 0, 0.5), which is why the probe
    // expects a halved red as well as a halved alpha.
    faded.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    RectTransform& mask = MakeElement("Mask", root, {0, -600}, {200, 200});
    mask.GetGameObject().AddComponent<RectMask>();
    // The child is 800 units wide in a 200-unit mask. Without the clip, the probe at x 150 would
    // be blue.
    RectTransform& big = MakeElement("Big", mask.GetGameObject(), {0, 0}, {800, 800});
    big.GetGameObject().AddComponent<Image>().SetSprite(SolidSprite(blue));
    RectTransform& tall = MakeElement("Tall", root, {300, -200}, {200, 200});
    Image& aspect = tall.GetGameObject().AddComponent<Image>();
    // A 4 x 8 sprite keeps its 1:2 shape in the 200-unit square by shrinking to 100 wide. It spans
    // x 250 to 350, so 380 is inside the rect but empty.
    aspect.SetSprite(SolidSprite(red, 4, 8));
    aspect.SetPreserveAspect(true);

    RenderTexture target(Renderer(), 540, 960);
    RgbaImage image = DrawCanvas(canvas, target);
    Dump(image, "ui_images");
    // Canvas (x, y) up from the centre is pixel (270 + x / 2, 480 - y / 2).
    struct Probe {
        const char* name;
        Vector2 canvas;
        Color expected;
    };
    const Probe probes[] = {
        {"plain inside", {-300, 600}, red},
        {"plain near its corner", {-395, 645}, red},
        {"plain just outside", {-300, 660}, clear},
        {"fill start", {-190, 0}, blue},
        {"fill end", {-110, 0}, blue},
        {"past the fill", {-90, 0}, clear},
        {"half alpha (onto clear)", {300, 600}, Color(0.5f, 0, 0, 0.5f)},
        {"mask keeps its rect", {90, -600}, blue},
        {"mask cuts the rest", {150, -600}, clear},
        {"aspect kept: inside", {300, -200}, red},
        {"aspect kept: trimmed side", {380, -200}, clear},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.name);
        // For example, canvas (-395, 645) gives 72.5 and 157.5, cut to pixel (72, 157). That is
        // just within the plain image, whose top left corner is pixel (70, 155).
        int x = static_cast<int>(270 + p.canvas.x / 2);
        int y = static_cast<int>(480 - p.canvas.y / 2);
        EXPECT_TRUE(PixelNear(image, x, y, p.expected, 6));
    }
}

// A tall picture with green bands at its top and bottom, red and blue in its middle square.
TEST_F(CanvasDrawTest, ACoverImageFillsItsRectCroppedToTheMiddle) {
    const Color green(0, 1, 0, 1), red(1, 0, 0, 1), blue(0, 0, 1, 1);
    RgbaImage art(40, 80);
    // Rows 0 to 19 are green, 20 to 39 red, 40 to 59 blue and 60 to 79 green.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 40; ++x)
            art.Set(x, y, y < 20 || y >= 60 ? green : (y < 40 ? red : blue));
    Sprite sprite;
    sprite.texture = Texture::FromImage(Renderer(), art, "bands");
    // The source takes in the whole picture with its green bands, so only the cover setting can
    // crop them away.
    sprite.source = {0, 0, 40, 80};
    sprite.size = {0.4f, 0.8f};
    Canvas& canvas = MakeCanvas();
    canvas.GetGameObject().AddComponent<CanvasScaler>();
    Image& cover = MakeElement("Square", canvas.GetGameObject(), {0, 0}, {800, 800})
                       .GetGameObject()
                       .AddComponent<Image>();
    cover.SetSprite(sprite);
    // Filling the 800-unit width takes 20 units per texel, which makes the picture 1600 units
    // high. The middle 800 units show rows 20 to 59, the red and blue part.
    cover.SetCover(true);

    RenderTexture target(Renderer(), 540, 960);
    RgbaImage image = DrawCanvas(canvas, target);
    // The square spans pixels 70 to 470 across and 280 to 680 down.
    EXPECT_TRUE(PixelNear(image, 75, 300, red, 6)) << "top left corner: no green band";
    EXPECT_TRUE(PixelNear(image, 465, 660, blue, 6)) << "bottom right corner";
    // The two samples lie 10 pixels above and below the centre row 480, where red meets blue. An
    // off-centre crop would move that border.
    EXPECT_TRUE(PixelNear(image, 270, 470, red, 6));
    EXPECT_TRUE(PixelNear(image, 270, 490, blue, 6));
    EXPECT_TRUE(PixelNear(image, 270, 690, Color::Clear(), 6)) << "nothing past the rect";
}

TEST_F(CanvasDrawTest, EmptySpriteAndZeroAlphaDrawNothingAndLogOnce) {
    std::vector<std::string> lines;
    // The sink keeps a reference to the local list, so it must be removed before the list goes out
    // of scope.
    Log::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    Canvas& canvas = MakeCanvas();
    MakeElement("Empty", canvas.GetGameObject(), {}, {400, 400})
        .GetGameObject()
        .AddComponent<Image>();
    Image& hidden = MakeElement("Hidden", canvas.GetGameObject(), {}, {400, 400})
                        .GetGameObject()
                        .AddComponent<Image>();
    hidden.SetSprite(SolidSprite(Color(1, 0, 0, 1)));
    hidden.SetAlpha(0);
    // No scaler is added and the 400-unit elements are larger than this target, so either one
    // would colour the centre pixel if it drew anything.
    RenderTexture target(Renderer(), 108, 192);
    Canvas::SetScreenSize({108, 192});
    // Several frames are drawn because a single one could not show that the message is not
    // repeated.
    for (int frame = 0; frame < 3; ++frame) {
        RgbaImage image = DrawCanvas(canvas, target);
        EXPECT_TRUE(PixelNear(image, 54, 96, Color::Clear()));
    }
    // This comes before the ASSERT, which leaves the function on failure and would otherwise skip
    // the reset.
    Log::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    // The one line must name the element without a sprite. The zero-alpha image has a sprite and
    // adds no line.
    EXPECT_NE(lines[0].find("Canvas/Empty"), std::string::npos);
}

TEST_F(CanvasDrawTest, TextDrawsInsideItsRectInItsColour) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeElement("Label", canvas.GetGameObject(), {}, {500, 120});
    Text& text = rect.GetGameObject().AddComponent<Text>();
    text.SetText("PLAY");
    text.SetFontSize(90);
    text.SetColor(Color(1, 1, 1, 1));
    // Without a scaler this target gives one pixel per canvas unit, so the centred 500 x 120 label
    // spans pixels 290 to 790 across and 900 to 1020 down.
    RenderTexture target(Renderer(), 1080, 1920);
    RgbaImage image = DrawCanvas(canvas, target, Color(0, 0, 0, 1));
    // The glyphs cover part of the rectangle and nothing beyond it.
    int inside = 0;
    int outside = 0;
    // The scan reaches 90 pixels past the label's sides and 40 above and below it, to catch glyphs
    // that spill over.
    for (int y = 860; y < 1060; ++y) {
        for (int x = 200; x < 880; ++x) {
            bool lit = image.At(x, y)[0] > 128;
            bool inRect = x >= 290 && x < 790 && y >= 900 && y < 1020;
            (inRect ? inside : outside) += lit ? 1 : 0;
        }
    }
    // The rectangle holds 60,000 pixels. The low bound proves that text was drawn without
    // depending on exact glyph shapes.
    EXPECT_GT(inside, 2000);
    EXPECT_EQ(outside, 0);
    // A colour change tints the cached texture: no new render.
    int renders = text.RenderCount();
    text.SetColor(Color(0, 1, 0, 1));
    image = DrawCanvas(canvas, target, Color(0, 0, 0, 1));
    EXPECT_EQ(text.RenderCount(), renders);
    int green = 0;
    // One row through the label's middle is enough. The limit on red keeps pixels that are still
    // white from being counted as green.
    for (int x = 290; x < 790; ++x)
        if (image.At(x, 960)[1] > 128 && image.At(x, 960)[0] < 60) ++green;
    EXPECT_GT(green, 20);
}

TEST_F(CanvasDrawTest, WorldCanvasFollowsTheViewAndTakesHitsWhereItWasDrawn) {
    Canvas& canvas = MakeCanvas("Bubble");
    canvas.SetMode(CanvasMode::WORLD);
    RectTransform& root = RectTransform::Of(canvas.GetGameObject());
    root.SetSizeDelta({400, 300});
    canvas.GetTransform().SetLocalPosition({2, 1, 0});
    // At this scale 100 canvas units are one world unit, so the dot's offset of 100 moves it one
    // unit right of the canvas.
    canvas.GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    RectTransform& dot = MakeElement("Dot", canvas.GetGameObject(), {100, 0}, {100, 100});
    dot.GetGameObject().AddComponent<Image>().SetSprite(SolidSprite(Color(0, 1, 0, 1)));

    // A camera view: 100 pixels a unit, world origin at the target's centre, y up.
    DrawContext context;
    context.device = &Device();
    // The negative y scale is needed because world y goes up while pixel rows go down. World (3,
    // 1) becomes 540 + 300 and 960 - 100.
    context.view = Affine2D::Translation({540, 960}) * Affine2D::Scaling({100, -100});
    RenderTexture target(Renderer(), 1080, 1920);
    Device().SetTarget(&target);
    Device().Clear(Color::Clear());
    canvas.Draw(context);
    auto image = target.ReadPixels();
    // The result is dereferenced below, so a failed read has to end the test here.
    ASSERT_TRUE(image);
    // The dot's centre is world (2 + 1, 1): pixel (840, 860); it is 100 pixels wide.
    EXPECT_TRUE(PixelNear(*image, 840, 860, Color(0, 1, 0, 1), 6));
    // The dot covers x from 790 to 890, so 900 is just past its right edge.
    EXPECT_TRUE(PixelNear(*image, 900, 860, Color::Clear(), 6));
    // Drawn into a texture it has no place on the screen: no hits.
    EXPECT_FALSE(canvas.HasScreenMapping());
    EXPECT_TRUE(EventSystem::RaycastAll({840, 860}).empty());

    // A null target means the screen. The same context is drawn again, so only the target differs
    // between no hits and one hit.
    Device().SetTarget(nullptr);
    canvas.Draw(context);
    ASSERT_TRUE(canvas.HasScreenMapping());
    auto hits = EventSystem::RaycastAll({840, 860});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object->Name(), "Dot");
    EXPECT_TRUE(EventSystem::RaycastAll({900, 860}).empty());
}

TEST_F(CanvasDrawTest, CameraCanvasFillsTheViewport) {
    Canvas& canvas = MakeCanvas();
    canvas.SetMode(CanvasMode::CAMERA);
    RectTransform& corner = MakeElement("Corner", canvas.GetGameObject(), {}, {100, 100});
    corner.SetAnchors({1, 0}, {1, 0});
    // With anchor and pivot both at the lower right, the 100-unit square fits exactly into that
    // corner without an offset.
    corner.SetPivot({1, 0});
    corner.SetAnchoredPosition({0, 0});
    corner.GetGameObject().AddComponent<Image>().SetSprite(SolidSprite(Color(1, 0, 0, 1)));
    RenderTexture target(Renderer(), 400, 400);
    Device().SetTarget(&target);
    Device().Clear(Color::Clear());
    // The viewport covers pixels 100 to 300 both ways, so the square must land on 200 to 300.
    Device().SetViewport({100, 100, 200, 200});
    DrawContext context;
    context.device = &Device();
    context.view = Affine2D::Scaling({123, 45});  // a camera's world view: not used
    canvas.Draw(context);
    auto image = target.ReadPixels();
    ASSERT_TRUE(image);
    // The lower-right corner of the viewport, not of the world view.
    EXPECT_TRUE(PixelNear(*image, 250, 250, Color(1, 0, 0, 1), 6));
    // The first of these points is right of the viewport. The second is inside it, but up and to
    // the left of the square.
    EXPECT_TRUE(PixelNear(*image, 310, 250, Color::Clear(), 6));
    EXPECT_TRUE(PixelNear(*image, 150, 150, Color::Clear(), 6));
    // With no scaler, the canvas is as wide as the 200-pixel viewport, not the 400-pixel target.
    EXPECT_FLOAT_EQ(canvas.Size().x, 200);
}

}  // namespace vb::test
