/*
 * Builds one small screen and asks TapCheck::Find, by object name, whether a player could tap
 * there and at which point. The fixture's constructor lays out a canvas and a world camera. The
 * plain tests read the scene as built or change it themselves, while the parameterised suite
 * applies one change per case and looks for a piece of the reported problem. Find is called after
 * the scene has been arranged, and its result holds either a point to tap or a text that says what
 * is in the way.
 */
#include "engine/harness/TapCheck.h"

#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace vb::test {

// A play screen: a next button with an icon, a scroll view with one cell in view and one
// scrolled past its bottom, a popup that can cover the screen, and a tool in the world.
class TapCheckTest : public UiTest {
protected:
    // Sets up a scene in which the button, its icon, the shown cell and the tool can all be
    // tapped, so a refusal case has to break just one thing. The popup is made after the other
    // panels and left inactive; once active it covers the whole screen.
    TapCheckTest() {
        Canvas& canvas = MakeCanvas();
        GameObject& root = canvas.GetGameObject();
        next = &Panel("BtnNext", root, {400, 800}, {160, 160});
        next->GetGameObject().AddComponent<Button>();
        MakeElement("Icon", next->GetGameObject(), {}, {80, 80});
        // The view is 400 tall, so its mask reaches 200 above and below its centre. The cell
        // placed at -400 has its top edge at -300, wholly outside the mask.
        RectTransform& view = Panel("View", root, {0, -600}, {1080, 400});
        view.GetGameObject().AddComponent<RectMask>();
        Panel("Shown", view.GetGameObject(), {0, 0}, {200, 200});
        Panel("Scrolled", view.GetGameObject(), {0, -400}, {200, 200});
        // Its centre is 1200 below the middle of the screen, at pixel row 960 + 1200 = 2160. Its
        // top edge, at 2060, is still past the last row of a 1920 pixel screen.
        Panel("Below", root, {0, -1200}, {200, 200});
        popup = &Panel("Popup", root, {}, {1080, 1920});
        popup->GetGameObject().SetActive(false);

        GameObject& camera = GameObject::Create("Camera");
        camera.GetTransform().SetPosition({0, 0, -10});
        // The size is half the height of the view, so 8 world units span the 1920 pixels.
        camera.AddComponent<Camera>().SetOrthographicSize(4);
        tool = &GameObject::Create("Tool");
        tool->GetTransform().SetPosition({1, 0, 0});
        toolSprite = &tool->AddComponent<SpriteRenderer>();
    }

    // The Image gives the element something to draw. The returned reference lets a caller add
    // further components or keep a pointer to it.
    RectTransform& Panel(const std::string& name, GameObject& parent, Vector2 centre,
                         Vector2 size) {
        RectTransform& rect = MakeElement(name, parent, centre, size);
        rect.GetGameObject().AddComponent<Image>();
        return rect;
    }

public:
    // These are public because the arranging lambdas of the refusal cases, which are not members
    // of the class, reach the scene through them.
    RectTransform* next = nullptr;
    RectTransform* popup = nullptr;
    GameObject* tool = nullptr;
    SpriteRenderer* toolSprite = nullptr;
};

TEST_F(TapCheckTest, WhatAPlayerCanTapGivesItsCentre) {
    struct Case {
        const char* name;
        Vector2 expected;
    };
    // Panels are placed from the middle of the screen with y up, while tap points count from the
    // top left with y down. The button at (400, 800) is therefore expected at (540 + 400, 960 -
    // 800) = (940, 160). A name may be a bare object name or a path from the canvas.
    const Case cases[] = {
        {"BtnNext", {940, 160}},
        {"Canvas/BtnNext/Icon", {940, 160}},  // the tap lands on the button under the icon
        {"Shown", {540, 1560}},
        {"Tool", {780, 960}},  // one world unit is 240 pixels at size 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TapTarget target = TapCheck::Find(c.name);
        // This has to be a fatal assertion, because the lines after it dereference the point.
        ASSERT_TRUE(target.CanTap()) << target.problem;
        EXPECT_NEAR(target.point->x, c.expected.x, 1e-3f);
        EXPECT_NEAR(target.point->y, c.expected.y, 1e-3f);
    }
}

// One way to make a target untappable: `arrange` changes the fixture's scene, `name` is then
// looked up, and `problem` is a fragment that the reported text must contain.
struct Refusal {
    const char* label;
    const char* name;
    std::function<void(TapCheckTest&)> arrange;
    const char* problem;
};

// Test lists show the case's label, not its bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.label;
}

// GoogleTest builds a new fixture for each parameter, so one case's change to the scene does not
// reach the next.
class TapCheckRefusalTest : public TapCheckTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(TapCheckRefusalTest, NamesWhatStandsInTheWay) {
    GetParam().arrange(*this);
    TapTarget target = TapCheck::Find(GetParam().name);
    EXPECT_FALSE(target.CanTap());
    // Matching a fragment leaves the rest of the wording free to change.
    EXPECT_NE(target.problem.find(GetParam().problem), std::string::npos) << target.problem;
}

GameObject& NextOf(TapCheckTest& t) {
    return t.next->GetGameObject();
}

// Labels become part of the test names, so they must be unique and made of letters and digits.
// Cases with an empty lambda rely on what the constructor already laid out. The
// "GroupNotInteractable" case asks for the icon while the group sits on the button above it, so
// the answer has to come from an ancestor.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapCheckRefusalTest,
    ::testing::Values(
        Refusal{"Unknown", "Nothing", [](TapCheckTest&) {}, "nothing is named \"Nothing\""},
        Refusal{"Inactive", "BtnNext", [](TapCheckTest& t) { NextOf(t).SetActive(false); },
                "\"Canvas/BtnNext\" is hidden"},
        Refusal{"TransparentGroup", "BtnNext",
                [](TapCheckTest& t) { NextOf(t).AddComponent<CanvasGroup>().SetAlpha(0); },
                "invisible"},
        Refusal{
            "GroupNotInteractable", "Icon",
            [](TapCheckTest& t) { NextOf(t).AddComponent<CanvasGroup>().SetInteractable(false); },
            "not interactable"},
        Refusal{"ButtonNotInteractable", "BtnNext",
                [](TapCheckTest& t) { NextOf(t).GetComponent<Button>()->SetInteractable(false); },
                "not interactable"},
        Refusal{
            "GroupBlocksNoTaps", "BtnNext",
            [](TapCheckTest& t) { NextOf(t).AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
            "lets taps through"},
        Refusal{"ScrolledOutOfView", "Scrolled", [](TapCheckTest&) {}, "scrolled out of its view"},
        Refusal{"OffScreen", "Below", [](TapCheckTest&) {}, "off the screen"},
        Refusal{"CoveredByPopup", "BtnNext",
                [](TapCheckTest& t) { t.popup->GetGameObject().SetActive(true); },
                "covered by \"Canvas/Popup\""},
        Refusal{"ToolCoveredByPopup", "Tool",
                [](TapCheckTest& t) { t.popup->GetGameObject().SetActive(true); },
                "covered by \"Canvas/Popup\""},
        Refusal{"ToolTransparent", "Tool",
                [](TapCheckTest& t) { t.toolSprite->SetColor(Color::White().WithAlpha(0)); },
                "invisible"},
        Refusal{"ToolOffScreen", "Tool",
                [](TapCheckTest& t) {
                    // Five units are 5 * 240 = 1200 pixels right of the middle, which puts the
                    // tool at x = 1740 on a screen 1080 wide.
                    t.tool->GetTransform().SetPosition({5, 0, 0});
                },
                "off the screen"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.label); });

// Two objects share one name here, and Find has to weigh both instead of settling for the first it
// meets.
TEST_F(TapCheckTest, ATappableTwinWinsOverAHiddenOne) {
    RectTransform& twin = Panel("BtnNext", popup->GetGameObject(), {0, 0}, {160, 160});
    // The twin is switched off itself, so activating the popup covers the first button without
    // revealing the second.
    twin.GetGameObject().SetActive(false);
    popup->GetGameObject().SetActive(true);
    // The popup's own button shows on top of the play screen's, hidden inside the popup.
    TapTarget target = TapCheck::Find("BtnNext");
    // With neither twin tappable, the problem reported is that of the covered button, not of the
    // hidden one.
    EXPECT_FALSE(target.CanTap());
    EXPECT_NE(target.problem.find("covered"), std::string::npos) << target.problem;
    twin.GetGameObject().SetActive(true);
    target = TapCheck::Find("BtnNext");
    ASSERT_TRUE(target.CanTap()) << target.problem;
    // The height tells the twins apart: the popup's button is at 960, the play screen's at 160.
    EXPECT_NEAR(target.point->y, 960, 1e-3f);
}

}  // namespace vb::test
