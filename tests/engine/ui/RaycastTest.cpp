/*
 * Checks which interface elements a screen point hits, and in what order from front to back. Panel
 * builds elements that can be hit, while NamesAt turns a canvas point into screen reference
 * pixels, casts there and keeps just the names, so one comparison covers both the set of hits and
 * their order. No frames are run here, so a change to an element has to show in the very next
 * cast.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace vb::test {

class RaycastTest : public UiTest {
protected:
    static constexpr int CATALOG_LAYER = 8;

    // The Image gives the element something to hit. An element without a graphic, such as Mask
    // further down, is absent from the results even where it covers the point.
    RectTransform& Panel(const std::string& name, GameObject& parent, Vector2 centre, Vector2 size,
                         int layer = 0) {
        RectTransform& rect = MakeElement(name, parent, centre, size);
        rect.GetGameObject().AddComponent<Image>();
        rect.GetGameObject().SetLayer(layer);
        return rect;
    }
    // A hit with a null object stays in the list as "?", so it breaks the comparison instead of
    // silently shortening the list.
    static std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
        std::vector<std::string> names;
        for (const auto& hit : hits) names.push_back(hit.object ? hit.object->Name() : "?");
        return names;
    }
    std::vector<std::string> NamesAt(Vector2 canvasPoint) {
        return Names(EventSystem::RaycastAll(Screen(canvasPoint)));
    }
};

TEST_F(RaycastTest, EveryHitTopFirstAcrossCanvasesWithItsLayer) {
    Canvas& play = MakeCanvas("Play");
    Canvas& popup = MakeCanvas("Popup");
    popup.SetSortingOrder(5);
    RectTransform& catalog =
        Panel("Catalog", play.GetGameObject(), {0, -600}, {1080, 700}, CATALOG_LAYER);
    Panel("Cell", catalog.GetGameObject(), {0, 0}, {200, 200}, CATALOG_LAYER);
    Panel("Backdrop", popup.GetGameObject(), {0, 0}, {1080, 1920});
    // The popup canvas was created last but a higher order would win even if it were not.
    play.SetSortingOrder(0);
    Canvas::ForceUpdateCanvases();

    // Catalog spans y -950 to -250 and Cell, centred on it, -700 to -500, so y = -600 lies in
    // both. Backdrop covers the whole screen.
    auto hits = EventSystem::RaycastAll(Screen({0, -600}));
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Backdrop", "Cell", "Catalog"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].layer, 0);
    EXPECT_EQ(hits[1].layer, CATALOG_LAYER);
    // True although Backdrop, on layer 0, is in front: a layer counts wherever it stands among the
    // hits. At y = 600 only Backdrop is there.
    EXPECT_TRUE(EventSystem::IsPointOverLayer(Screen({0, -600}), CATALOG_LAYER));
    EXPECT_FALSE(EventSystem::IsPointOverLayer(Screen({0, 600}), CATALOG_LAYER));

    popup.SetSortingOrder(-1);  // now below the play canvas
    EXPECT_EQ(NamesAt({0, -600}), (std::vector<std::string>{"Cell", "Catalog", "Backdrop"}));
}

TEST_F(RaycastTest, WhatIsSkipped) {
    Canvas& canvas = MakeCanvas();
    canvas.UpdateLayout();
    GameObject& root = canvas.GetGameObject();
    Panel("Back", root, {}, {1000, 1000});
    RectTransform& group = Panel("Group", root, {}, {600, 600});
    Panel("InGroup", group.GetGameObject(), {}, {400, 400});
    RectTransform& label = MakeElement("Label", root, {}, {300, 100});
    label.GetGameObject().AddComponent<Text>().SetRaycastTarget(false);
    RectTransform& mask = MakeElement("Mask", root, {300, 0}, {100, 100});
    mask.GetGameObject().AddComponent<RectMask>();
    // Clipped spans x 0 to 600 but its mask only 250 to 350. At x = 320 it is hit, while Group
    // ends at 300 and Shrunk at 250.
    Panel("Clipped", mask.GetGameObject(), {0, 0}, {600, 600});
    RectTransform& shrunk = Panel("Shrunk", root, {}, {500, 500});

    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"Shrunk", "InGroup", "Group", "Back"}));

    struct Case {
        const char* name;
        std::function<void()> change;
        Vector2 point;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"masked outside its mask", [] {}, {-150, 0}, {"Shrunk", "InGroup", "Group", "Back"}},
        {"masked inside its mask", [] {}, {320, 0}, {"Clipped", "Back"}},
        {"scaled to zero",
         [&] {
             // A zero scale leaves no area, and no inverse to map the point back with, so the
             // element must drop out even at its own centre.
             shrunk.GetTransform().SetLocalScale({0, 0, 1});
         },
         {0, 0},
         {"InGroup", "Group", "Back"}},
        {"group blocks nothing",
         [&] { group.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
         {0, 0},
         {"Back"}},
        {"hidden object", [&] { mask.GetGameObject().SetActive(false); }, {320, 0}, {"Back"}},
        {"outside everything", [] {}, {0, 900}, {}},
    };
    // The changes pile up on one scene, so the order of the cases matters: "group blocks nothing"
    // expects Back alone because Shrunk is still scaled to zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(NamesAt(c.point), c.expected);
    }
}

TEST_F(RaycastTest, RotatedElementsAreHitWhereTheyAreDrawn) {
    Canvas& canvas = MakeCanvas();
    canvas.UpdateLayout();
    RectTransform& bar = Panel("Bar", canvas.GetGameObject(), {}, {600, 60});
    // The turned bar covers x -30 to 30 and y -300 to 300. Testing against the unrotated rectangle
    // would swap the two results below.
    bar.GetTransform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(NamesAt({0, 250}), (std::vector<std::string>{"Bar"}));
    EXPECT_TRUE(NamesAt({250, 0}).empty());
}

}  // namespace vb::test
