/*
 * Operates a drop-down by tapping named elements and records the values it reports. The fixture
 * builds a drop-down with three options and a caption, then runs one frame. Tests find the
 * drop-down and its list items through UiLocator, tap their centres and compare the value, the
 * caption and the recorded changes. An item can be found only while the list is open, so the
 * drop-down is tapped first.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLocator.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace vb::test {

class DropdownTest : public UiTest {
protected:
    DropdownTest() {
        canvas.UpdateLayout();
        RectTransform& rect =
            MakeElement("SlotSelect", canvas.GetGameObject(), {0, 600}, {500, 100});
        rect.GetGameObject().AddComponent<Image>();
        dropdown = &rect.GetGameObject().AddComponent<Dropdown>();
        RectTransform& label = MakeElement("Label", rect.GetGameObject(), {}, {500, 100});
        caption = &label.GetGameObject().AddComponent<Text>();
        // The caption covers the whole drop-down, so it is taken out of hit testing to let taps
        // reach the image below it.
        caption->SetRaycastTarget(false);
        dropdown->SetCaptionText(caption);
        dropdown->AddOptions({"CHEEK", "EYES", "LIP"});
        // The listener is added after the options, so the record holds only what the tests
        // themselves cause.
        dropdown->OnValueChanged().AddListener([this](int value) { changes.push_back(value); });
        Frames(1);
    }

    void TapNamed(const std::string& name) {
        auto centre = UiLocator::Find(name);
        // A failed ASSERT leaves only this helper. The calling test goes on, with the failure
        // recorded under the name.
        ASSERT_TRUE(centre.has_value()) << name;
        Tap(*centre);
    }

    Canvas& canvas = MakeCanvas();
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> changes;
};

TEST_F(DropdownTest, ChoosingAnOptionChangesTheValueOnce) {
    EXPECT_EQ(caption->GetText(), "CHEEK");
    TapNamed("SlotSelect");
    ASSERT_TRUE(dropdown->IsExpanded());
    // The list hangs under the drop-down: its first item starts at the drop-down's bottom.
    auto item0 = UiLocator::Find("Dropdown List/Item 0");
    ASSERT_TRUE(item0.has_value());
    // The drop-down's centre is at pixel 960 - 600 = 360 and its bottom 50 lower, at 410. Half an
    // item's height more gives 460.
    EXPECT_NEAR(item0->y, 960 - 600 + 50 + 50, 1e-3f);
    TapNamed("Dropdown List/Item 2");
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(caption->GetText(), "LIP");
    EXPECT_FALSE(dropdown->IsExpanded());
    // The list counts as closed at once, but its items are looked up only after a frame has
    // passed.
    Frames(1);
    EXPECT_FALSE(UiLocator::Find("Item 2").has_value());
}

TEST_F(DropdownTest, TappingElsewhereClosesTheListWithoutAChange) {
    TapNamed("SlotSelect");
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap(Screen({0, -800}));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(changes.empty());
    // Re-choosing the current value is no change either.
    TapNamed("SlotSelect");
    TapNamed("Item 0");
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, ValuesAreClampedAndSilentSetsStaySilent) {
    // Three options allow 0 to 2, so 7 becomes 2 and -3 becomes 0.
    const std::pair<int, int> cases[] = {{1, 1}, {7, 2}, {-3, 0}};
    for (auto [set, expected] : cases) {
        dropdown->SetValue(set);
        EXPECT_EQ(dropdown->Value(), expected);
    }
    // Listeners get the clamped value, not the one asked for.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 0}));
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->GetText(), "EYES");
    // The silent set changes the caption but leaves the record at three entries.
    EXPECT_EQ(changes.size(), 3u);
    dropdown->SetInteractable(false);
    TapNamed("SlotSelect");
    EXPECT_FALSE(dropdown->IsExpanded());
}

}  // namespace vb::test
