/*
 * Sends simulated presses, moves and releases to one button and counts the clicks that its
 * listener receives. The fixture builds a canvas with a 400 x 160 button and runs a frame before
 * the test body starts. Tests then aim at two fixed screen points, one on the button and one far
 * above it, and check the click count, the selection state or the tint of the image.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace vb::test {

class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        canvas.UpdateLayout();
        RectTransform& rect = MakeElement("Play", canvas.GetGameObject(), {0, -300}, {400, 160});
        image = &rect.GetGameObject().AddComponent<Image>();
        button = &rect.GetGameObject().AddComponent<Button>();
        button->OnClick().AddListener([this] { ++clicks; });
        Frames(1);
    }

    // Members are initialised in declaration order before the constructor body runs, so the canvas
    // already exists when the body adds the button to it.
    Canvas& canvas = MakeCanvas();
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    // The button spans x from -200 to 200, so 150 is on it but clear of the 200-wide cover used in
    // the last test.
    const Vector2 inside = Screen({150, -300});
    const Vector2 outside = Screen({0, 300});
};

TEST_F(ButtonTest, ReleaseInsideThePressedButtonClicksOnce) {
    PressAt(inside);
    EXPECT_EQ(clicks, 0);  // a press alone does nothing yet
    EXPECT_EQ(button->State(), SelectionState::PRESSED);
    // The pointer may move between press and release: x 150 + 30 = 180 is still short of the right
    // edge at 200.
    ReleaseAt(inside + Vector2(30, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->State(), SelectionState::SELECTED);
    // Further frames without input must not repeat the click.
    Frames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ATapWithinOneFrameClicks) {
    Tap(inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressReleasedOutsideDoesNotClick) {
    PressAt(inside);
    MoveTo(outside);
    ReleaseAt(outside);
    EXPECT_EQ(clicks, 0);
    // Pressing outside and releasing on the button is no click either.
    PressAt(outside);
    MoveTo(inside);
    ReleaseAt(inside);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, DisabledHiddenOrGroupLockedButtonsIgnoreTaps) {
    struct Case {
        const char* name;
        std::function<void()> lock;
        std::function<void()> unlock;
    };
    // The group sits on the canvas object, the button's parent, so its lock has to reach the
    // button from above.
    CanvasGroup& group = canvas.GetGameObject().AddComponent<CanvasGroup>();
    const Case cases[] = {
        {"not interactable", [&] { button->SetInteractable(false); },
         [&] { button->SetInteractable(true); }},
        {"object hidden", [&] { button->GetGameObject().SetActive(false); },
         [&] { button->GetGameObject().SetActive(true); }},
        {"component disabled", [&] { button->SetEnabled(false); },
         [&] { button->SetEnabled(true); }},
        {"group not interactable", [&] { group.SetInteractable(false); },
         [&] { group.SetInteractable(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.lock();
        Tap(inside);
        // Press takes no pointer position, so this checks that the lock also holds for a click
        // made from code.
        button->Press();
        EXPECT_EQ(clicks, 0);
        // Unlocking and tapping again shows that the lock caused the silence, not a missed tap.
        // The counter then returns to 0 for the next case.
        c.unlock();
        Tap(inside);
        EXPECT_EQ(clicks, 1);
        clicks = 0;
    }
}

TEST_F(ButtonTest, ColourStatesTintTheTargetImage) {
    ColorBlock colors;
    colors.normal = Color(1, 1, 1, 1);
    colors.pressed = Color(0.5f, 0.5f, 0.5f, 1);
    colors.selected = Color(0.9f, 0.9f, 1, 1);
    colors.disabled = Color(1, 1, 1, 0.4f);
    button->SetColors(colors);
    image->SetColor(Color(1, 0.5f, 0.5f, 1));
    Frames(1);
    EXPECT_EQ(image->StateTint(), colors.normal);
    PressAt(inside);
    Frames(1);
    EXPECT_EQ(image->StateTint(), colors.pressed);
    ReleaseAt(inside);
    Frames(1);
    EXPECT_EQ(image->StateTint(), colors.selected);
    // No frame runs before the next check, so the disabled tint must be applied by this call
    // itself.
    button->SetInteractable(false);
    EXPECT_EQ(image->StateTint(), colors.disabled);
    // The authored colour stays what it was: fades and states do not fight.
    EXPECT_EQ(image->GetColor(), Color(1, 0.5f, 0.5f, 1));
}

TEST_F(ButtonTest, TheTopMostButtonTakesThePress) {
    RectTransform& cover = MakeElement("Cover", canvas.GetGameObject(), {0, -300}, {200, 160});
    cover.GetGameObject().AddComponent<Image>();
    int coverClicks = 0;
    cover.GetGameObject().AddComponent<Button>().OnClick().AddListener([&] { ++coverClicks; });
    // The cover spans x from -100 to 100 and was added after the play button, so both lie under
    // this point and the later one wins.
    Tap(Screen({0, -300}));
    EXPECT_EQ(coverClicks, 1);
    EXPECT_EQ(clicks, 0);
    Tap(inside);  // outside the cover, still on the play button
    EXPECT_EQ(clicks, 1);
}

}  // namespace vb::test
