/*
 * Drives a full-screen ad and a bottom banner through the scene objects they create. The ad tests
 * record each close result in a list, let engine time run against the 2-second countdown and press
 * the close button found by its path. The banner test follows the bottom inset: showing the banner
 * raises it, elements with an InsetAvoider move up by that height, and hiding it brings them back.
 */
#include "engine/services/OverlayAdPresenter.h"

#include "engine/harness/ObjectLocator.h"
#include "engine/harness/TapCheck.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/InsetAvoider.h"
#include "engine/ui/ScreenInsets.h"
#include "engine/ui/UiTweens.h"
#include "support/EngineFixture.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace vb::test {

class OverlayAdPresenterTest : public EngineFixture {
protected:
    void TapClose() {
        // A failed ASSERT_NE leaves this helper only; the calling test goes on, already marked as
        // failed.
        GameObject* close = ObjectLocator::Find("AdOverlay/AdClose");
        ASSERT_NE(close, nullptr);
        close->GetComponent<Button>()->Press();
        Frames(1);
    }
    OverlayAdPresenter presenter{{}, 2.0f};
    std::vector<bool> closes;
};

TEST_F(OverlayAdPresenterTest, ClosingBeforeTheCountdownMeansNotWatched) {
    presenter.Show(AdKind::REWARDED, [&](bool watched) { closes.push_back(watched); });
    Frames(1);
    EXPECT_TRUE(presenter.IsShowing());
    EXPECT_NE(ObjectLocator::Find("AdOverlay"), nullptr);
    // 1 s is short of the 2.0 given to the presenter, so the callback gets false.
    Seconds(1);
    TapClose();
    EXPECT_EQ(closes, (std::vector<bool>{false}));
    EXPECT_FALSE(presenter.IsShowing());
    EXPECT_EQ(ObjectLocator::Find("AdOverlay"), nullptr);
}

TEST_F(OverlayAdPresenterTest, AfterTheCountdownTheAdCountsAsWatched) {
    presenter.Show(AdKind::INTERSTITIAL, [&](bool watched) { closes.push_back(watched); });
    Seconds(2.2f);
    TapClose();
    EXPECT_EQ(closes, (std::vector<bool>{true}));
    presenter.Close(true);  // nothing shown: no effect
    EXPECT_EQ(closes.size(), 1u);
}

}  // namespace vb::test

namespace vb::test {

// The banner across the bottom and the interface kept clear of it: a catalog that slides in by
// a tween and a plain button, both lifted while the banner shows.
class BannerTest : public UiTest {
protected:
    // The inset is reached through static calls, so the banner is hidden here to keep its height
    // from reaching the next test.
    ~BannerTest() override { presenter.ShowBanner(false); }

    RectTransform& BottomElement(const std::string& name, Vector2 size) {
        RectTransform& rect = MakeElement(name, canvas.GetGameObject(), {}, size);
        // With anchors and pivot at the bottom centre, the anchored y is the distance from the
        // canvas's bottom edge to the element's own.
        rect.SetAnchorMin({0.5f, 0});
        rect.SetAnchorMax({0.5f, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetAnchoredPosition({0, 0});
        rect.GetGameObject().AddComponent<Image>();
        rect.GetGameObject().AddComponent<InsetAvoider>();
        return rect;
    }
    // Gives the y where a tap on the element lands, counted down from the top of the screen, after
    // bringing the layout up to date. For these elements that is the centre, and it is 0 if no
    // point was found.
    float Bottom(const std::string& name) {
        Canvas::ForceUpdateCanvases();
        TapTarget target = TapCheck::Find(name);
        EXPECT_TRUE(target.CanTap()) << name << ": " << target.problem;
        return target.point ? target.point->y : 0;
    }

    OverlayAdPresenter presenter{{}, 2.0f};
    Canvas& canvas = MakeCanvas();
};

TEST_F(BannerTest, TheInterfaceStaysClearOfTheBannerWhileItShows) {
    RectTransform& catalog = BottomElement("Catalog", {1080, 600});
    BottomElement("BtnNext", {160, 160}).SetAnchoredPosition({400, 700});
    // Starts one full height (600) below its place, out of sight under the bottom edge.
    catalog.SetAnchoredPosition({0, -600});
    Frames(1);
    presenter.ShowBanner(true);
    // The tween writes the position every frame while the banner is up, so the lift has to survive
    // those writes.
    Tweens::AnchorPos(catalog, {0, 0}, 0.5f);  // slides in while the banner shows
    Seconds(0.6f);
    EXPECT_TRUE(presenter.IsBannerShown());
    EXPECT_FLOAT_EQ(ScreenInsets::Bottom(), OverlayAdPresenter::BANNER_HEIGHT);
    const float banner = 1920 - OverlayAdPresenter::BANNER_HEIGHT;
    EXPECT_NEAR(Bottom("Catalog"), banner - 300, 0.5f) << "the catalog's centre, above the strip";
    // The button's bottom edge is at 700 and half its height is 80, so its centre is 780 above the
    // screen's bottom.
    EXPECT_NEAR(Bottom("BtnNext"), 1920 - 780 - OverlayAdPresenter::BANNER_HEIGHT, 0.5f);
    ASSERT_NE(ObjectLocator::Find("AdBanner/Strip"), nullptr);

    presenter.ShowBanner(false);
    Frames(2);
    EXPECT_FALSE(presenter.IsBannerShown());
    EXPECT_FLOAT_EQ(ScreenInsets::Bottom(), 0);
    EXPECT_NEAR(Bottom("Catalog"), 1920 - 300, 0.5f) << "back in its own place";
    EXPECT_NEAR(Bottom("BtnNext"), 1920 - 780, 0.5f);
}

}  // namespace vb::test
