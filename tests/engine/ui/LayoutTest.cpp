/*
 * Runs the layout groups and the content size fitter on small element trees and checks where the
 * children end up. Most tests add elements, force a rebuild of the container and then measure each
 * child from its parent's top left corner. Nothing is read before the rebuild, because changed
 * settings, texts or active states show in the rectangles only afterwards. Expected positions are
 * sums of padding, cell or child sizes and spacing.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace vb::test {

class LayoutTest : public UiTest {
protected:
    // Top-left corner of a child's rectangle, measured right and down from its parent's
    // top-left corner.
    static Vector2 TopLeftInParent(RectTransform& child) {
        // The child must have a parent with a RectTransform, as the result is dereferenced without
        // a check.
        RectTransform& parent = *child.GetGameObject().Parent()->GetComponent<RectTransform>();
        UiRect p = parent.Rect();
        UiRect c = child.Rect();
        Vector3 pivot = child.GetTransform().LocalPosition();
        // The rectangles are relative to their own pivots and y goes up. For a parent from -500 to
        // 500 and a 100-wide child with its centre at -430, x is -430 - 50 + 500 = 20.
        return {pivot.x + c.min.x - p.min.x, p.max.y - (pivot.y + c.max.y)};
    }

    Canvas& canvas = MakeCanvas();
};

TEST_F(LayoutTest, GridOfSevenCellsInThreeColumns) {
    RectTransform& content = MakeElement("Content", canvas.GetGameObject(), {}, {1000, 100});
    content.SetPivot({0.5f, 1});
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({250, 175});
    grid.SetSpacing({30, 50});
    grid.SetColumns(3);
    // The order is left, right, top, bottom, as the expected offsets of 40 across and 20 down
    // show.
    grid.SetPadding({40, 40, 20, 10});
    auto& fitter = content.GetGameObject().AddComponent<ContentSizeFitter>();
    // Only the height is fitted. The width stays at 1000, which has room for three columns: 3 x
    // 250 + 2 x 30 + 80 = 890.
    fitter.SetVerticalFit(FitMode::PREFERRED_SIZE);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(&MakeElement("Cell", content.GetGameObject(), {}, {10, 10}));
    LayoutRebuilder::ForceRebuild(content);

    struct Case {
        int index, row, column;
    };
    const Case cases[] = {{0, 0, 0}, {2, 0, 2}, {3, 1, 0}, {5, 1, 2}, {6, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Vector2 topLeft = TopLeftInParent(*cells[c.index]);
        // A step is the cell plus the gap: 250 + 30 across and 175 + 50 down. Cell 5, in row 1 and
        // column 2, starts at (600, 245).
        EXPECT_NEAR(topLeft.x, 40 + c.column * 280.0f, 1e-3f);
        EXPECT_NEAR(topLeft.y, 20 + c.row * 225.0f, 1e-3f);
        // The cells were created at 10 x 10, so this shows that the grid sets their size too.
        EXPECT_NEAR(cells[c.index]->Size().x, 250, 1e-3f);
        EXPECT_NEAR(cells[c.index]->Size().y, 175, 1e-3f);
    }
    // Centred cells: the anchored y of cell 6 is how far its centre is below the top.
    EXPECT_NEAR(cells[6]->AnchoredPosition().y, -(20 + 2 * 225 + 87.5f), 1e-3f);
    // Three rows: padding, three cells, two gaps.
    EXPECT_NEAR(content.Size().y, 20 + 3 * 175 + 2 * 50 + 10, 1e-3f);

    // An inactive cell leaves no hole.
    cells[1]->GetGameObject().SetActive(false);
    LayoutRebuilder::ForceRebuild(content);
    // Cell 2 moves up into column 1. The six cells left need two rows, so the height drops from
    // 655 to 430.
    EXPECT_NEAR(TopLeftInParent(*cells[2]).x, 40 + 280, 1e-3f);
    EXPECT_NEAR(content.Size().y, 20 + 2 * 175 + 50 + 10, 1e-3f);
}

TEST_F(LayoutTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    auto& grid = canvas.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({200, 200});
    grid.SetSpacing({20, 20});
    // n columns need 200n + 20(n - 1) units, as no gap follows the last one. Two fit from 420 and
    // five from 1080, so one unit less loses a column.
    const std::pair<float, int> cases[] = {{200, 1}, {419, 1}, {420, 2}, {1079, 4}, {1080, 5}};
    for (auto [width, columns] : cases) {
        SCOPED_TRACE(width);
        EXPECT_EQ(grid.ColumnCount(width), columns);
    }
}

TEST_F(LayoutTest, RowAndColumnPlaceChildrenInOrder) {
    RectTransform& row = MakeElement("Row", canvas.GetGameObject(), {}, {1000, 200});
    auto& h = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    h.SetSpacing(10);
    h.SetPadding({20, 0, 30, 0});
    h.SetChildAlignment(TextAnchor::UPPER_LEFT);
    RectTransform& a = MakeElement("A", row.GetGameObject(), {}, {100, 50});
    RectTransform& b = MakeElement("B", row.GetGameObject(), {}, {300, 80});
    LayoutRebuilder::ForceRebuild(row);
    EXPECT_NEAR(TopLeftInParent(a).x, 20, 1e-3f);
    // Left padding 20, the 100-wide first child and a gap of 10 add up to 130.
    EXPECT_NEAR(TopLeftInParent(b).x, 130, 1e-3f);
    EXPECT_NEAR(TopLeftInParent(b).y, 30, 1e-3f);
    h.SetChildAlignment(TextAnchor::MIDDLE_RIGHT);
    LayoutRebuilder::ForceRebuild(row);
    // The right padding is 0, so the last child ends at the row's edge at 1000.
    EXPECT_NEAR(TopLeftInParent(b).x, 1000 - 300, 1e-3f);
    // The top padding leaves 170 of the 200 units. Centring the 80-high child there puts its top
    // at 30 + 45 = 75.
    EXPECT_NEAR(TopLeftInParent(b).y, 30 + (170 - 80) / 2.0f, 1e-3f);

    RectTransform& column = MakeElement("Column", canvas.GetGameObject(), {}, {400, 1000});
    auto& v = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    v.SetSpacing(5);
    RectTransform& top = MakeElement("Top", column.GetGameObject(), {}, {100, 50});
    RectTransform& next = MakeElement("Next", column.GetGameObject(), {}, {100, 70});
    LayoutRebuilder::ForceRebuild(column);
    EXPECT_NEAR(TopLeftInParent(top).y, 0, 1e-3f);
    // There is no padding here, so the second child starts after the first one's 50 units and the
    // gap of 5.
    EXPECT_NEAR(TopLeftInParent(next).y, 55, 1e-3f);
}

TEST_F(LayoutTest, FitterMakesTheBackgroundFitTheRenderedText) {
    RectTransform& plate = MakeElement("Toast", canvas.GetGameObject(), {}, {10, 10});
    plate.GetGameObject().AddComponent<Image>();
    auto& row = plate.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetPadding({40, 40, 20, 20});
    row.SetChildAlignment(TextAnchor::MIDDLE_CENTER);
    // The group must control the child's size. Otherwise the label would keep its 10 x 10 and not
    // take the size of its text.
    row.SetControlChildWidth(true);
    row.SetControlChildHeight(true);
    auto& fitter = plate.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(FitMode::PREFERRED_SIZE);
    fitter.SetVerticalFit(FitMode::PREFERRED_SIZE);
    RectTransform& label = MakeElement("Label", plate.GetGameObject(), {}, {10, 10});
    Text& text = label.GetGameObject().AddComponent<Text>();
    text.SetFontSize(48);

    text.SetText("No Ads Available!");
    LayoutRebuilder::ForceRebuild(plate);
    Vector2 rendered = text.PreferredSize(0);
    // The comparisons below use the measured text, so without a usable size the test stops here
    // with a clear message.
    ASSERT_GT(rendered.x, 200) << "the interface font did not load";
    EXPECT_GT(rendered.y, 40);
    EXPECT_NEAR(label.Size().x, rendered.x, 1e-3f);
    EXPECT_NEAR(label.Size().y, rendered.y, 1e-3f);
    // The plate adds the padding of both sides to the text: 40 + 40 across and 20 + 20 down.
    EXPECT_NEAR(plate.Size().x, rendered.x + 80, 1e-3f);
    EXPECT_NEAR(plate.Size().y, rendered.y + 40, 1e-3f);
    // The text sits inside the plate, padding all round.
    EXPECT_NEAR(TopLeftInParent(label).x, 40, 1e-3f);
    EXPECT_NEAR(TopLeftInParent(label).y, 20, 1e-3f);

    // A longer message grows the plate at the next rebuild; two lines make it taller.
    float oneLineWidth = plate.Size().x;
    text.SetText("Insufficient Storage Available");
    // The new text reaches the plate's size only through this rebuild, so it has to come before
    // the measurement.
    LayoutRebuilder::ForceRebuild(plate);
    EXPECT_GT(plate.Size().x, oneLineWidth);
    float oneLineHeight = plate.Size().y;
    text.SetText("Insufficient storage available!\n Retry?");
    LayoutRebuilder::ForceRebuild(plate);
    // The padding of 40 does not double with the text. For a line height h, 2h + 40 exceeds 1.5(h
    // + 40) once h is above 40, which the earlier height check ensures for one line.
    EXPECT_GT(plate.Size().y, oneLineHeight * 1.5f);
}

}  // namespace vb::test
