/*
 * Looks up elements by name or by path and checks the screen point returned for their centre. Two
 * elements share the name PlayButton, so the result depends on which of them is visible and on
 * top. The later checks change the same scene step by step and build on one another.
 */
#include "engine/ui/UiLocator.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace vb::test {

using UiLocatorTest = UiTest;

TEST_F(UiLocatorTest, FindsVisibleElementsByNameOrPath) {
    Canvas& canvas = MakeCanvas();
    RectTransform& lobby = MakeElement("Lobby", canvas.GetGameObject(), {}, {1080, 1920});
    RectTransform& play = MakeElement("PlayButton", lobby.GetGameObject(), {100, -600}, {400, 160});
    RectTransform& popup = MakeElement("Popup", canvas.GetGameObject(), {}, {800, 800});
    MakeElement("PlayButton", popup.GetGameObject(), {0, 300}, {200, 100});
    popup.GetGameObject().SetActive(false);

    struct Case {
        const char* name;
        std::optional<Vector2> expected;
    };
    // The lobby's button is at (540 + 100, 960 + 600) = (640, 1560). A path may start at any
    // ancestor but must match whole names, so "obby" finds nothing, and the inactive popup hides
    // its button even from an exact path.
    const Case cases[] = {
        {"PlayButton", Vector2(640, 1560)},
        {"Canvas/Lobby/PlayButton", Vector2(640, 1560)},
        {"Lobby/PlayButton", Vector2(640, 1560)},
        {"obby/PlayButton", std::nullopt},
        {"Popup/PlayButton", std::nullopt},
        {"Missing", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto found = UiLocator::Find(c.name);
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (found) {
            EXPECT_NEAR(found->x, c.expected->x, 1e-3f);
            EXPECT_NEAR(found->y, c.expected->y, 1e-3f);
        }
    }
    // The popup on top wins once it shows; hidden by its group's alpha it does not.
    popup.GetGameObject().SetActive(true);
    EXPECT_NEAR(UiLocator::Find("PlayButton")->y, 960 - 300, 1e-3f);
    popup.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0);
    EXPECT_NEAR(UiLocator::Find("PlayButton")->y, 1560, 1e-3f);
    // Reference pixels whatever the scaler does.
    canvas.GetGameObject().AddComponent<CanvasScaler>();
    // Half of 1080 x 1920 on both axes, so the button's x halves as well, from 640 to 320.
    Canvas::SetScreenSize({540, 960});
    EXPECT_NEAR(UiLocator::Find("Canvas/Lobby/PlayButton")->x, 320, 1e-3f);
    (void)play;
}

}  // namespace vb::test
