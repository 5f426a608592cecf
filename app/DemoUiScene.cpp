/*
 * Builds an interface scene in code: a camera and backdrop in the world, a canvas with a title, a
 * status line, a scrolling grid and a drop-down, and a tube to drag onto a target. The steps share
 * one UiBuild, which loads art and remembers what was missing. The status text is the meeting
 * point of the interface: the cells and the drop-down write to it from their listeners, so it has
 * to exist before they are built. The tube and target work apart from the canvas, through
 * colliders and trigger callbacks.
 */
#include "app/DemoUiScene.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/PointerFollower.h"
#include "engine/scene2d/SortingLayers.h"
#include "engine/scene2d/SpriteCache.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace vb {

namespace {
const Color INK(0.36f, 0.22f, 0.36f, 1);

// Lights its sprite while a collider overlaps its trigger.
class LightOnEnter : public Component {
public:
    // The two tints are multiplied into nothing here; they are handed to the sprite renderer
    // whole, alpha included, on creation and at each trigger event.
    Color idle = Color(0.55f, 0.45f, 0.75f, 0.8f);
    Color lit = Color(1, 0.8f, 0.2f, 1);

protected:
    void OnCreated() override { Paint(idle); }
    void OnTriggerEnter(Collider2D&) override { Paint(lit); }
    void OnTriggerExit(Collider2D&) override { Paint(idle); }

private:
    // Looks the renderer up at each call, so an object without one simply isn't painted.
    void Paint(Color c) {
        if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetColor(c);
    }
};

struct UiBuild {
    Scene& scene;
    SpriteCache& sprites;
    bool allFound = true;

    // Returns a copy, or an empty Sprite when the load fails, so callers can pass the result
    // straight to SetSprite without a null test. The failure is kept in allFound.
    Sprite Art(const std::string& path) {
        auto sprite = sprites.Load(path);
        if (!sprite) allFound = false;
        return sprite ? *sprite : Sprite();
    }
    // The 10 by 10 size is a placeholder. The sprite must be set before SetNativeSize, which takes
    // the size from it; callers that want another size set it afterwards, as the panel and the
    // drop-down do.
    Image& Picture(const std::string& name, GameObject& parent, Vector2 centre,
                   const std::string& art) {
        Image& image = RectTransform::CreateChild(name, parent, centre, {10, 10})
                           .GetGameObject()
                           .AddComponent<Image>();
        image.SetSprite(Art(art));
        image.SetNativeSize();
        return image;
    }
    // The text is stretched over its parent, so the label follows the size of the button it sits
    // on and the 10 by 10 given at creation doesn't matter.
    Text& Label(GameObject& parent, const std::string& words, int size, Color color) {
        RectTransform& rect = RectTransform::CreateChild("Label", parent, {}, {10, 10});
        rect.Stretch();
        Text& text = rect.GetGameObject().AddComponent<Text>();
        text.SetText(words);
        text.SetFontSize(size);
        text.SetColor(color);
        return text;
    }
};

// Makes an object without a parent and moves it if it was created in a scene other than the one
// being built.
GameObject& Root(UiBuild& build, const std::string& name) {
    GameObject& object = GameObject::Create(name);
    if (object.GetScene() != &build.scene) object.MoveToScene(build.scene);
    return object;
}

// A plate that grows with its text, as toasts and titles do.
void AddFittedTitle(UiBuild& build, GameObject& root) {
    RectTransform& plate = RectTransform::CreateChild("TitlePlate", root, {0, 800}, {10, 10});
    plate.GetGameObject().AddComponent<Image>().SetSprite(build.Art("Sprites/UI/ToastPlate"));
    // Sizes pass from the inside out: the text has a preferred size, the row adds its padding to
    // that, and the fitter gives the plate the sum. A longer title therefore widens the plate
    // without any number changing here.
    auto& row = plate.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetPadding({70, 70, 30, 30});
    // Lets the row size the title from its text; otherwise the title would keep its 10 by 10
    // placeholder.
    row.SetControlChildWidth(true);
    row.SetControlChildHeight(true);
    auto& fit = plate.GetGameObject().AddComponent<ContentSizeFitter>();
    fit.SetHorizontalFit(FitMode::PREFERRED_SIZE);
    fit.SetVerticalFit(FitMode::PREFERRED_SIZE);
    Text& title = RectTransform::CreateChild("Title", plate.GetGameObject(), {}, {10, 10})
                      .GetGameObject()
                      .AddComponent<Text>();
    title.SetText("Velvet Bloom toolkit");
    title.SetFontSize(60);
    title.SetColor(Color::White());
}

// A masked, scrolling three-column grid of buttons; each tap clicks and counts.
void AddButtonGrid(UiBuild& build, GameObject& root, Text& status, AudioSource& sound,
                   std::shared_ptr<AudioClip> click) {
    Image& panel = build.Picture("Panel", root, {0, 130}, "Sprites/UI/PanelLarge");
    // Replaces the native size that Picture has just set.
    panel.GetRectTransform().SetSize({960, 900});
    RectTransform& view =
        RectTransform::CreateChild("Viewport", panel.GetGameObject(), {0, -20}, {860, 760});
    view.GetGameObject().AddComponent<RectMask>();
    // A fully transparent image shows nothing but covers the whole viewport, so a drag that begins
    // in a gap between cells still has something to hit.
    view.GetGameObject().AddComponent<Image>().SetColor(Color::Clear());
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    RectTransform& content =
        RectTransform::CreateChild("Content", view.GetGameObject(), {}, {0, 10});
    // Anchored along the viewport's top edge with the pivot at its top, the content takes the
    // viewport's width and grows downwards, so the first row stays in place as the height changes.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    // Three cells and two gaps take 3 * 250 + 2 * 30 = 810 of the 860 units of width. Fifteen
    // cells make five rows, 5 * 250 + 4 * 30 = 1370 high, which is more than the viewport's 760
    // and so leaves 610 to scroll.
    grid.SetCellSize({250, 250});
    grid.SetSpacing({30, 30});
    grid.SetColumns(3);
    grid.SetChildAlignment(TextAnchor::UPPER_CENTER);
    content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        FitMode::PREFERRED_SIZE);
    scroll.SetContent(&content);
    // Held by shared pointer because the listeners outlive this function; each one copies the
    // pointer, so all the cells add to the same count.
    auto taps = std::make_shared<int>(0);
    for (int i = 0; i < 15; ++i) {
        std::string name = "Cell " + std::to_string(i + 1);
        RectTransform& cell =
            RectTransform::CreateChild(name, content.GetGameObject(), {}, {250, 250});
        Image& body = cell.GetGameObject().AddComponent<Image>();
        body.SetSprite(build.Art("Sprites/UI/CatalogCell"));
        build.Label(cell.GetGameObject(), std::to_string(i + 1), 64, INK);
        // The listener keeps Refs and tests them before use, rather than holding plain references
        // to objects that may be destroyed before the button is.
        Ref<Text> label(status);
        Ref<AudioSource> source(sound);
        cell.GetGameObject().AddComponent<Button>().OnClick().AddListener([=] {
            ++*taps;
            if (label) label->SetText("Tapped " + name + " (" + std::to_string(*taps) + ")");
            // Without a loaded clip the tap still counts and updates the status; it is just
            // silent.
            if (source && click) source->PlayOneShot(click, 1);
        });
    }
}

void AddDropdown(UiBuild& build, GameObject& root, Text& status) {
    Image& select = build.Picture("SlotSelect", root, {0, -470}, "Sprites/UI/ButtonSecondary");
    select.GetRectTransform().SetSize({460, 120});
    Dropdown& dropdown = select.GetGameObject().AddComponent<Dropdown>();
    dropdown.SetCaptionText(&build.Label(select.GetGameObject(), "", 46, Color::White()));
    // The order matters, because the listener below gets a position in this list: value 2 shows
    // "Slot LIP".
    dropdown.AddOptions({"HAIR", "EYES", "LIP", "SHOE"});
    dropdown.SetItemHeight(100);
    dropdown.SetItemFontSize(42);
    dropdown.SetItemSprite(build.Art("Sprites/UI/PanelMedium"));
    dropdown.SetItemTextColor(INK);
    Ref<Text> label(status);
    // Lets the listener read the option names back from the drop-down, so they aren't written out
    // a second time.
    Ref<Dropdown> self(dropdown);
    dropdown.OnValueChanged().AddListener([label, self](int value) {
        if (label && self) label->SetText("Slot " + self->Options()[value]);
    });
}

// A cream tube that follows the finger; the target lights while the tube is over it.
void AddDragTarget(UiBuild& build) {
    GameObject& target = Root(build, "Target");
    target.GetTransform().SetLocalPosition({2.6f, -7.4f, 0});
    auto& targetSprite = target.AddComponent<SpriteRenderer>();
    targetSprite.SetSprite(build.sprites.Load("Sprites/UI/ButtonHighlight"));
    targetSprite.SetSortingLayer(SortingLayers::IndexOf("Foreground"));
    // Both circles are unscaled, so they meet when their centres are closer than 0.8 + 0.5 = 1.3
    // units. The two objects start 5.2 units apart, so the target begins unlit.
    auto& zone = target.AddComponent<CircleCollider2D>();
    zone.SetTrigger(true);
    zone.SetRadius(0.8f);
    // Added after the renderer, so the sprite is there to take the idle colour.
    target.AddComponent<LightOnEnter>();

    GameObject& tube = Root(build, "Tube");
    tube.SetTag("Tools");
    tube.GetTransform().SetLocalPosition({-2.6f, -7.4f, 0});
    auto& tubeSprite = tube.AddComponent<SpriteRenderer>();
    tubeSprite.SetSprite(build.sprites.Load("Sprites/Tools/CreamTube"));
    tubeSprite.SetSortingLayer(SortingLayers::IndexOf("Foreground"));
    // Target and tube share a sorting layer; the higher order keeps the tube on top while it is
    // over the target.
    tubeSprite.SetSortingOrder(5);
    tube.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    // Leaves the tube in view when the finger lifts, so it can be picked up again.
    tube.AddComponent<PointerFollower>().SetHideWhenReleased(false);
}
}  // namespace

bool BuildDemoUiScene(Scene& scene, SpriteCache& sprites) {
    UiBuild build{scene, sprites};
    GameObject& cameraObject = Root(build, "Main Camera");
    cameraObject.SetTag(Camera::MAIN_CAMERA_TAG);
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(9.6f);
    camera.SetBackgroundColor(Color(0.93f, 0.9f, 1));

    // The backdrop is in the world, so the dragged tube and its target show over it.
    GameObject& backdrop = Root(build, "Backdrop");
    auto& backdropSprite = backdrop.AddComponent<SpriteRenderer>();
    backdropSprite.SetSprite(build.sprites.Load("Sprites/UI/LobbyBackground"));
    backdropSprite.SetSortingLayer(SortingLayers::IndexOf("Background"));

    GameObject& canvasObject = Root(build, "Canvas");
    canvasObject.AddComponent<Canvas>();
    AddFittedTitle(build, canvasObject);

    Text& status = RectTransform::CreateChild("Status", canvasObject, {0, 660}, {900, 80})
                       .GetGameObject()
                       .AddComponent<Text>();
    status.SetText("Tap a cell, pick a slot, drag the tube");
    status.SetFontSize(44);
    status.SetColor(INK);
    // The status line is only for reading, so it is kept from taking taps.
    status.SetRaycastTarget(false);

    auto& sound = canvasObject.AddComponent<AudioSource>();
    std::shared_ptr<AudioClip> click =
        AudioClip::Load((Resources::Root() / "Sounds/Button.wav").string());
    // The sound counts as missing content too, but the null clip is still passed on and the grid
    // is built without it.
    if (!click) build.allFound = false;
    AddButtonGrid(build, canvasObject, status, sound, click);
    AddDropdown(build, canvasObject, status);
    AddDragTarget(build);

    if (!build.allFound) Log::Line("DemoUiScene: some art or sound is missing; it is left out");
    return build.allFound;
}

}  // namespace vb
