/*
 * Builds a whole screen of interface parts, draws it twice with only the scroll position changed
 * in between, and compares the two images pixel by pixel. Picture and Label create the elements,
 * and Art loads their sprites from the source tree through a loader that lives between SetUp and
 * TearDown. The scene has to be laid out before the drop-down opens and the first draw is made.
 * Both images are also dumped for viewing.
 */
#include <string>

#include "engine/render/ImageLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace vb::test {

// A play screen built from the game's interface art: title, progress bar, buttons, a toast
// and the catalog panel with its scrolling grid of cells, to look at and to check that the
// scroll view only ever repaints its viewport.
class ShowcaseTest : public UiRenderTest {
protected:
    void SetUp() override {
        UiRenderTest::SetUp();
        // The loader is built on the renderer, so without a rendering context it stays null.
        if (!_context) return;
        loader = std::make_unique<ImageLoader>(Renderer(), nullptr);
    }
    void TearDown() override {
        // Released before the base class takes down the engine and then the renderer, the reverse
        // of the order in SetUp.
        loader.reset();
        UiRenderTest::TearDown();
    }

    // A sprite that fails to load records a failure with its name and gives an empty sprite, so
    // the rest of the screen is still built and one run reports each failed load it meets.
    Sprite Art(const std::string& name) {
        auto sprite =
            loader->LoadSprite(std::string(VB_SOURCE_DIR) + "/content/Sprites/UI/" + name + ".svg");
        EXPECT_TRUE(sprite.has_value()) << name;
        return sprite ? *sprite : Sprite();
    }
    Image& Picture(const std::string& name, GameObject& parent, Vector2 centre,
                   const std::string& art) {
        // The 10 x 10 size is a placeholder. SetNativeSize replaces it with the sprite's own size,
        // so the sprite has to be set first, and a caller that wants another size sets it
        // afterwards.
        RectTransform& rect = MakeElement(name, parent, centre, {10, 10});
        Image& image = rect.GetGameObject().AddComponent<Image>();
        image.SetSprite(Art(art));
        image.SetNativeSize();
        return image;
    }
    Text& Label(GameObject& parent, const std::string& words, int size, Color color) {
        RectTransform& rect = MakeElement("Label", parent, {}, {10, 10});
        // Stretching ties the label to its parent's rectangle, so the size it was created with
        // does not matter and it follows a parent that is resized later.
        rect.Stretch();
        Text& text = rect.GetGameObject().AddComponent<Text>();
        text.SetText(words);
        text.SetFontSize(size);
        text.SetColor(color);
        return text;
    }

    std::unique_ptr<ImageLoader> loader;
};

TEST_F(ShowcaseTest, PlayScreenWithCatalog) {
    const Color ink(0.36f, 0.22f, 0.36f, 1);
    Canvas& canvas = MakeCanvas();
    GameObject& root = canvas.GetGameObject();
    // Siblings created later lie on top, so the background has to come first.
    Image& background = Picture("Background", root, {}, "PlayBackground");
    background.GetRectTransform().Stretch();

    Image& title = Picture("Title", root, {0, 780}, "TitlePlate");
    Label(title.GetGameObject(), "Velvet Bloom", 72, ink);
    Image& frame = Picture("Progress", root, {0, 600}, "ProgressBarFrame");
    frame.GetRectTransform().SetSize({900, 120});
    Image& fill = Picture("Fill", frame.GetGameObject(), {0, 0}, "LoadingBarFill");
    fill.GetRectTransform().SetSize({760, 44});
    fill.SetType(ImageType::FILLED);
    fill.SetFillAmount(0.6f);
    Picture("Settings", root, {-440, 780}, "ButtonSettings");

    // A toast: the plate fits its text.
    RectTransform& toast = MakeElement("Toast", root, {0, 300}, {10, 10});
    Image& plate = toast.GetGameObject().AddComponent<Image>();
    plate.SetSprite(Art("ToastPlate"));
    // The row sizes the message to its text and adds the padding, and the fitter then gives the
    // plate that preferred size. Without the fitter the toast would keep its 10 x 10 start size.
    auto& row = toast.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetPadding({60, 60, 30, 30});
    row.SetControlChildWidth(true);
    row.SetControlChildHeight(true);
    auto& fit = toast.GetGameObject().AddComponent<ContentSizeFitter>();
    fit.SetHorizontalFit(FitMode::PREFERRED_SIZE);
    fit.SetVerticalFit(FitMode::PREFERRED_SIZE);
    RectTransform& message = MakeElement("Message", toast.GetGameObject(), {}, {10, 10});
    Text& messageText = message.GetGameObject().AddComponent<Text>();
    messageText.SetText("No Ads Available!");
    messageText.SetFontSize(52);
    messageText.SetColor(Color(1, 1, 1, 1));

    Image& play = Picture("PlayButton", root, {0, 100}, "ButtonPrimary");
    Label(play.GetGameObject(), "PLAY", 64, Color(1, 1, 1, 1));

    // A drop-down, opened.
    Image& select = Picture("SlotSelect", root, {0, -80}, "ButtonYes");
    select.GetRectTransform().SetSize({420, 110});
    Dropdown& dropdown = select.GetGameObject().AddComponent<Dropdown>();
    dropdown.SetCaptionText(&Label(select.GetGameObject(), "", 44, Color(1, 1, 1, 1)));
    dropdown.AddOptions({"CHEEK", "EYES"});
    dropdown.SetItemHeight(90);
    dropdown.SetItemFontSize(40);
    dropdown.SetItemSprite(Art("PanelMedium"));
    dropdown.SetItemTextColor(ink);
    // The value is an index into the options, so it is set after they are added; 1 picks "EYES".
    dropdown.SetValueWithoutNotify(1);

    // The catalog panel: a masked viewport over a three-column grid.
    Image& panel = Picture("Catalog", root, {0, 0}, "CatalogPanel");
    RectTransform& panelRect = panel.GetRectTransform();
    panelRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    // With pivot and anchors both at the bottom centre, position zero rests the panel on the lower
    // edge of the screen whatever its height.
    panelRect.SetPivot({0.5f, 0});
    panelRect.SetAnchoredPosition({0, 0});
    RectTransform& view = MakeElement("Viewport", panel.GetGameObject(), {0, -30}, {900, 480});
    view.GetGameObject().AddComponent<RectMask>();
    Image& hit = view.GetGameObject().AddComponent<Image>();
    // Invisible, but still a graphic: it gives the viewport an area that a finger can hit between
    // the cells.
    hit.SetColor(Color::Clear());
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    RectTransform& content = MakeElement("Content", view.GetGameObject(), {}, {0, 10});
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    // Eight cells in three columns make three rows: 3 * 238 + 2 * 20 + 20 of padding = 774 units.
    // The fitter gives the content that height in place of its initial 10, which leaves 774 - 480
    // = 294 units to scroll.
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({230, 238});
    grid.SetSpacing({40, 20});
    grid.SetColumns(3);
    grid.SetPadding({0, 0, 10, 10});
    grid.SetChildAlignment(TextAnchor::UPPER_CENTER);
    content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        FitMode::PREFERRED_SIZE);
    scroll.SetContent(&content);
    const char* names[] = {"Blush", "Peach", "Rose", "Lilac", "Mint", "Sky", "Cream", "Coral"};
    for (int i = 0; i < 8; ++i) {
        RectTransform& cell = MakeElement(names[i], content.GetGameObject(), {}, {230, 238});
        Image& body = cell.GetGameObject().AddComponent<Image>();
        body.SetSprite(Art(i == 1 ? "CatalogCellSelected" : "CatalogCell"));
        body.SetPreserveAspect(true);
        Text& label = Label(cell.GetGameObject(), names[i], 40, ink);
        label.SetAlignment(TextAnchor::MIDDLE_CENTER);
        if (i == 4) Picture("Ads", cell.GetGameObject(), {80, 80}, "AdBadge");
    }
    for (int i = 0; i < 3; ++i) {
        // The three swatches share one sprite and differ in tint; their x positions come out as
        // -140, 0 and 140.
        Image& swatch =
            Picture("Swatch", panel.GetGameObject(), {-140 + i * 140.0f, 250}, "Swatch");
        swatch.SetColor(i == 0   ? Color(1, 0.6f, 0.7f)
                        : i == 1 ? Color(0.6f, 0.8f, 1)
                                 : Color(0.7f, 1, 0.8f));
    }

    // Gives the select box its place and size before the list opens from it.
    canvas.UpdateLayout();
    dropdown.Show();
    RenderTexture target(Renderer(), 1080, 1920);
    RgbaImage first = DrawCanvas(canvas, target, Color(0, 0, 0, 1));
    Dump(first, "ui_showcase");
    // A width of 0 measures the text unwrapped, and 120 is the left and right padding of 60 each.
    EXPECT_NEAR(toast.Size().x, messageText.PreferredSize(0).x + 120, 1e-3f);

    scroll.SetVerticalNormalizedPosition(0);
    // Reuses the same target. DrawCanvas clears it first and returns pixels already read back, so
    // the first image is not overwritten.
    RgbaImage scrolled = DrawCanvas(canvas, target, Color(0, 0, 0, 1));
    Dump(scrolled, "ui_showcase_scrolled");
    auto viewBounds = view.ScreenBounds();
    ASSERT_TRUE(viewBounds.has_value());
    int changedInside = 0;
    int changedOutside = 0;
    // Every second pixel in both directions is enough here and cuts the work to a quarter.
    for (int y = 0; y < 1920; y += 2) {
        for (int x = 0; x < 1080; x += 2) {
            const uint8_t* a = first.At(x, y);
            const uint8_t* b = scrolled.At(x, y);
            // Sums the differences of red, green and blue and leaves alpha out. A total of up to
            // 12, say 5 + 4 + 3, passes as rendering noise.
            bool differs =
                std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 12;
            // Tests the pixel's centre. The target is 1080 x 1920, so its pixels match the
            // reference pixels of the bounds one to one.
            bool inside = viewBounds->Contains({x + 0.5f, y + 0.5f});
            (inside ? changedInside : changedOutside) += differs ? 1 : 0;
        }
    }
    // Proves that the scroll really changed the picture; otherwise the check for no change outside
    // would pass on two equal images. The 900 x 480 viewport holds about 108000 samples.
    EXPECT_GT(changedInside, 1000);
    EXPECT_EQ(changedOutside, 0);
}

}  // namespace vb::test
