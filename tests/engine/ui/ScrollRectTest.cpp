#include "engine/ui/ScrollRect.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace vb::test {

// A 600 x 800 view centred on the screen over a 2000-unit tall content, top edges together.
class ScrollRectTest : public UiTest {
protected:
    // The member initialisers further down run before this body, so the canvas already exists and
    // the two pointers set here are not reset to null.
    ScrollRectTest() {
        canvas.UpdateLayout();
        RectTransform& view = MakeElement("Scroll View", canvas.GetGameObject(), {}, {600, 800});
        view.GetGameObject().AddComponent<Image>();
        view.GetGameObject().AddComponent<RectMask>();
        scroll = &view.GetGameObject().AddComponent<ScrollRect>();
        content = &MakeElement("Content", view.GetGameObject(), {}, {0, 2000});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        // Measured from the anchors to the pivot, both on the top edge by now, so zero lines up
        // the top of the content with the top of the view.
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        Frames(1);
    }

    float ContentY() const { return content->AnchoredPosition().y; }

    Canvas& canvas = MakeCanvas();
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    const Vector2 centre = Screen({0, 0});
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFinger) {
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    scroll->SetInertia(false);
    // Ten moves of 30 pixels each. The content covers the full 300, so nothing is lost to a drag
    // threshold, and the position reads 1 - 300 / 1200 = 0.75.
    DragHeld(centre, centre - Vector2(0, 300), 10);
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_NEAR(ContentY(), 300, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-4f);
    ReleaseAt(centre - Vector2(0, 300));
    Frames(30);
    EXPECT_NEAR(ContentY(), 300, 1e-3f);  // no inertia: it stays where it was let go
    EXPECT_NEAR(content->AnchoredPosition().x, 0, 1e-4f);  // not a horizontal view
}

TEST_F(ScrollRectTest, ReleasedContentGlidesOnAndSlowsDown) {
    DragHeld(centre, centre - Vector2(0, 300), 10);
    ReleaseAt(centre - Vector2(0, 300));
    float atRelease = ContentY();
    EXPECT_GT(scroll->Velocity().y, 500);
    Frames(20);
    float later = ContentY();
    EXPECT_GT(later, atRelease + 50);
    Seconds(5);
    // An exact comparison: the glide has to come to a real stop, not just become very slow.
    EXPECT_EQ(scroll->Velocity().y, 0);
    EXPECT_GT(ContentY(), later);
    EXPECT_LE(ContentY(), 1200 + 1e-3f);  // never left resting past the bottom edge
}

TEST_F(ScrollRectTest, PulledPastTheTopItStretchesAndSpringsBack) {
    DragHeld(centre, centre + Vector2(0, 400), 8);
    // Over-stretched by 400 in an 800 view: it follows only part of the way.
    float expected = -(1 - 1 / (400 * 0.55f / 800 + 1)) * 800;
    // 400 * 0.55 / 800 is 0.275, and 800 * (1 - 1 / 1.275) is about 172.5. It is negative because
    // the content hangs below the view's top edge.
    EXPECT_NEAR(ContentY(), expected, 0.01f);
    ReleaseAt(centre + Vector2(0, 400));
    // A few frames are enough to see the spring working, and the following second lets it settle
    // to within half a unit.
    Frames(3);
    EXPECT_GT(ContentY(), expected);
    Seconds(1);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(ScrollRectTest, ClampedMovementStopsAtTheEdge) {
    scroll->SetMovement(MovementType::CLAMPED);
    DragHeld(centre, centre + Vector2(0, 400), 8);
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
    ReleaseAt(centre + Vector2(0, 400));
    // The drag is longer than the 1200 units of travel, so the content has to stop at the bottom
    // edge.
    DragHeld(centre, centre - Vector2(0, 1600), 8);
    EXPECT_NEAR(ContentY(), 1200, 1e-3f);
}

TEST_F(ScrollRectTest, NormalisedPositionMapsToTheContentRange) {
    // The expected y is (1 - position) * 1200, so 0.25 gives 900.
    const std::pair<float, float> cases[] = {{1, 0}, {0, 1200}, {0.5f, 600}, {0.25f, 900}};
    for (auto [normalised, y] : cases) {
        SCOPED_TRACE(normalised);
        scroll->SetVerticalNormalizedPosition(normalised);
        EXPECT_NEAR(ContentY(), y, 1e-3f);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), normalised, 1e-5f);
    }
    // A content shorter than the view rests at the top and reads as the top.
    content->SetSizeDelta({0, 300});
    // The travel would be 300 - 800 = -500, so asking for the bottom must not move the content.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, DraggingFromAButtonScrollsAndDoesNotClick) {
    RectTransform& cell = MakeElement("Cell", content->GetGameObject(), {0, -200}, {300, 300});
    cell.SetAnchors({0.5f, 1}, {0.5f, 1});
    cell.GetGameObject().AddComponent<Image>();
    int clicks = 0;
    cell.GetGameObject().AddComponent<Button>().OnClick().AddListener([&] { ++clicks; });
    // The view's top edge is 400 above the centre and the cell's centre 200 below that edge, so
    // the press lands at y = 960 - 200 = 760 on the screen.
    Vector2 onCell = Screen({0, 400 - 200});
    // The cell travels with the finger, so the release is still over the button. It is the drag
    // that must cancel the click, not leaving the button.
    DragHeld(onCell, onCell - Vector2(0, 120), 5);
    ReleaseAt(onCell - Vector2(0, 120));
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(ContentY(), 100);
    // A plain tap on it still clicks.
    scroll->StopMovement();
    Frames(1);
    auto bounds = cell.ScreenBounds();
    ASSERT_TRUE(bounds.has_value());
    Tap(bounds->Center());
    EXPECT_EQ(clicks, 1);
}

}  // namespace vb::test

namespace vb::test {

TEST_F(ScrollRectTest, AHorizontalViewMovesSideways) {
    scroll->SetVertical(false);
    scroll->SetHorizontal(true);
    scroll->SetInertia(false);
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({1800, 0});
    content->SetAnchoredPosition({0, 0});
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-4f);
    // Only the sideways part of this slanted drag counts. The content is 1800 wide in a 600 view,
    // so x runs from 0 to -1200 and -600 is halfway. Here 0 is the starting edge, unlike the
    // vertical position, which starts at 1.
    DragHeld(centre, centre + Vector2(-600, 200), 6);
    ReleaseAt(centre + Vector2(-600, 200));
    EXPECT_NEAR(content->AnchoredPosition().x, -600, 1e-3f);
    EXPECT_NEAR(ContentY(), 0, 1e-4f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-4f);
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(content->AnchoredPosition().x, -1200, 1e-3f);
}

}  // namespace vb::test

namespace vb::test {

// Ten wheel steps down, one at a time, move the list by ten steps' worth, and never past its end;
// up brings it back; a wheel outside the view moves nothing.
TEST_F(ScrollRectTest, TheWheelScrollsTheListUnderThePointerWithinItsEdges) {
    const float step = scroll->ScrollSensitivity();
    ASSERT_GT(step, 0);
    WheelAt(Screen({0, 500}), {0, -1});  // above the view
    EXPECT_NEAR(ContentY(), 0, 1e-4f);
    for (int i = 0; i < 3; ++i) WheelAt(centre, {0, -1});
    EXPECT_NEAR(ContentY(), 3 * step, 1e-3f);
    for (int i = 0; i < 10; ++i) WheelAt(centre, {0, -1});
    EXPECT_NEAR(ContentY(), 1200, 1e-3f) << "stops at the bottom edge";
    WheelAt(centre, {0, 0.5f});  // a touchpad's half step
    EXPECT_NEAR(ContentY(), 1200 - step / 2, 1e-3f);
    for (int i = 0; i < 20; ++i) WheelAt(centre, {0, 1});
    EXPECT_NEAR(ContentY(), 0, 1e-3f) << "stops at the top edge";
    Frames(30);
    EXPECT_NEAR(ContentY(), 0, 1e-3f) << "and rests there";
}

// A list that scrolls only sideways takes the wheel's down as further on (left), and a
// touchpad's sideways swipe as it comes.
TEST_F(ScrollRectTest, ASidewaysListTakesTheWheelAsLeftAndRight) {
    scroll->SetVertical(false);
    scroll->SetHorizontal(true);
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({1800, 0});
    content->SetAnchoredPosition({0, 0});
    const float step = scroll->ScrollSensitivity();
    WheelAt(centre, {0, -2});
    EXPECT_NEAR(content->AnchoredPosition().x, -2 * step, 1e-3f);
    WheelAt(centre, {-1, 0});  // swiped left: back towards the start
    EXPECT_NEAR(content->AnchoredPosition().x, -step, 1e-3f);
    EXPECT_NEAR(ContentY(), 0, 1e-4f);
}

}  // namespace vb::test
