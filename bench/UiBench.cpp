/*
 * Builds a catalogue-like screen once, then times frames that scroll it, draw its canvas and wait
 * for the GPU. Rounded supplies the flat-coloured sprites and Element the parented rectangles, to
 * which the benchmark attaches images, buttons, texts and the scrolling parts. Building stays
 * outside the timed loop; inside it the scroll position changes before each draw, so no frame
 * simply repeats the one before.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SdlContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene2d/Renderable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using namespace vb;

// Fills the whole picture with one colour, corners included. The sprite is sized at 100 pixels a
// unit, so 64 pixels become 0.64 units.
Sprite Rounded(SDL_Renderer* renderer, int w, int h, Color color) {
    RgbaImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.Set(x, y, color);
    Sprite sprite;
    sprite.texture = Texture::FromImage(renderer, image, "bench");
    sprite.source = {0, 0, w, h};
    sprite.size = {w / 100.0f, h / 100.0f};
    return sprite;
}

// The object is parented as it is created, before its size and position are set. Callers reach the
// GameObject through the returned RectTransform to add components.
RectTransform& Element(const std::string& name, GameObject& parent, Vector2 centre, Vector2 size) {
    GameObject& object = GameObject::Create(name, &parent.GetTransform());
    RectTransform& rect = RectTransform::Of(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return rect;
}

// One frame of a 200-element screen (a full-screen background, four captioned buttons, and a
// masked three-column scrolling grid of 96 cells, each an image, a button and a text) laid
// out and drawn headless into a 1080 x 1920 target, while the grid scrolls. Includes the wait
// for the GPU. Wall time: the software GL rasterises on threads of its own.
void BM_ScrollingCatalogScreen(benchmark::State& state) {
    SdlContextOptions options;
    options.headless = true;
    std::string error;
    auto context = SdlContext::Create(options, error);
    if (!context) {
        state.SkipWithError(("headless renderer cannot start: " + error).c_str());
        return;
    }
    RenderDevice device(context->Renderer());
    RenderTexture target(context->Renderer(), 1080, 1920);
    auto engine = std::make_unique<Engine>();
    Sprite panel = Rounded(context->Renderer(), 64, 64, Color(1, 0.9f, 0.95f, 1));
    Sprite cellArt = Rounded(context->Renderer(), 64, 64, Color(0.95f, 0.93f, 1, 1));

    GameObject& root = GameObject::Create("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    int elements = 0;
    Image& background = Element("Background", root, {}, {}).GetGameObject().AddComponent<Image>();
    // The element was created with zero size; stretching makes it follow its parent's rectangle
    // instead.
    background.GetRectTransform().Stretch();
    background.SetSprite(panel);
    ++elements;
    for (int i = 0; i < 4; ++i) {
        // Centres fall at -390, -130, 130 and 390. At 240 wide, that leaves 20 between neighbours.
        RectTransform& b = Element("Button", root, {-390 + i * 260.0f, 800}, {240, 120});
        b.GetGameObject().AddComponent<Image>().SetSprite(panel);
        b.GetGameObject().AddComponent<Button>();
        RectTransform& label = Element("Label", b.GetGameObject(), {}, {240, 120});
        label.GetGameObject().AddComponent<Text>().SetText("Button " + std::to_string(i));
        elements += 2;
    }
    RectTransform& view = Element("Viewport", root, {0, -300}, {900, 1200});
    view.GetGameObject().AddComponent<RectMask>();
    view.GetGameObject().AddComponent<Image>().SetSprite(panel);
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    RectTransform& content = Element("Content", view.GetGameObject(), {}, {0, 10});
    // Both anchors lie on the viewport's top edge, from left to right, so the width delta of 0
    // means the full viewport width. With the pivot at the top too, extra height extends
    // downwards.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({});
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    // Three columns take 3 x 250 + 2 x 25 = 800 of the viewport's 900 width.
    grid.SetCellSize({250, 238});
    grid.SetSpacing({25, 20});
    grid.SetColumns(3);
    // The content's height follows what the grid asks for, so it need not be worked out here from
    // the number of cells.
    content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        FitMode::PREFERRED_SIZE);
    scroll.SetContent(&content);
    elements += 2;
    // The count stands at 11 here and each cell adds two, for itself and its label. The loop
    // therefore makes 95 cells and ends at 201, since 94 cells reach only 199.
    for (int i = 0; elements < 200; ++i) {
        RectTransform& cell = Element("Cell", content.GetGameObject(), {}, {250, 238});
        cell.GetGameObject().AddComponent<Image>().SetSprite(cellArt);
        cell.GetGameObject().AddComponent<Button>();
        RectTransform& label = Element("Label", cell.GetGameObject(), {}, {250, 238});
        label.GetGameObject().AddComponent<Text>().SetText("Item " + std::to_string(i));
        elements += 2;
    }

    DrawContext drawContext;
    drawContext.device = &device;
    int frame = 0;
    for (auto _ : state) {
        // Climbs from 0.5 to about 0.99 over 60 frames, then jumps back: frame 30 gives 0.75.
        scroll.SetVerticalNormalizedPosition(0.5f + 0.5f * static_cast<float>((frame++ % 60)) / 60);
        device.SetTarget(&target);
        device.Clear(Color(0, 0, 0, 1));
        canvas.Draw(drawContext);
        // The read-back makes the frame's time include its drawing and not just its submission.
        auto pixel = target.ReadPixels(PixelRect{0, 0, 1, 1});
        benchmark::DoNotOptimize(pixel);
    }
    state.counters["elements"] = elements;
    // Ends the engine explicitly while the sprites, device, target and context are still alive.
    engine.reset();
}
BENCHMARK(BM_ScrollingCatalogScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
