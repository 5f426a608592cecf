#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/ViewFit.h"
#include "engine/services/OverlayAdPresenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/ScreenInsets.h"
#include "engine/ui/UiLocator.h"
#include "tests/game/steps/care/CareStepsFixture.h"

namespace vb::test {

namespace {
// A window's size; the interface lays out on the design view grown to its shape, as a run does.
struct ScreenCase {
    const char* name;
    Vector2 window;
    Vector2 View() const { return ViewFit::ShapedLike({1080, 1920}, window); }
};

// What an element covers on the screen (pixels, origin top left), clipped by the scroll view
// it sits in.
UiRect ShownBox(const UiNode& node) {
    UiRect box = UiGeometry::Bounds(UiGeometry::Corners(node.toTarget, node.localRect));
    if (node.clipped) box.max.y = std::min(box.max.y, node.clip.max.y);
    return box;
}

// A step's canvas is drawn in the main camera's pass, which covers the screen: until it is
// drawn (nothing is in these tests) it maps to the screen as a screen canvas does.
Affine2D ScreenMapping(const Canvas& canvas) {
    if (canvas.HasScreenMapping()) return canvas.CanvasToScreen();
    const Vector2 screen = Canvas::ScreenSize();
    const CanvasScaler* scaler = canvas.GetGameObject().GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->Enabled() ? scaler->ScaleFactor(screen) : 1;
    return Affine2D::Translation(screen * 0.5f) * Affine2D::Scaling({scale, -scale});
}
}  // namespace

// Every screen of a doll's play with the banner ad showing: no button the player can see
// reaches under the banner, so none is cut or covered by it.
class BannerClearanceTest : public CareStepsTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    BannerClearanceTest() { Canvas::SetScreenSize(GetParam().View()); }
    ~BannerClearanceTest() override {
        presenter.ShowBanner(false);
        Canvas::SetScreenSize({1080, 1920});
    }

    // The banner's top edge on the screen.
    float BannerTop() {
        Canvas::ForceUpdateCanvases();
        float top = GetParam().View().y;
        for (Canvas* canvas : Canvas::RootCanvasesTopFirst()) {
            if (canvas->GetGameObject().Name() != "AdBanner") continue;
            CanvasWalker::Walk(
                canvas->GetGameObject(), canvas->CanvasToScreen(), [&](const UiNode& node) {
                    if (node.object->Name() == "Strip")
                        top = UiGeometry::Bounds(UiGeometry::Corners(node.toTarget, node.localRect))
                                  .min.y;
                    return true;
                });
        }
        return top;
    }
    // The buttons on screen that reach under `limit`, by path; one slid away below the screen
    // is not on it.
    std::vector<std::string> ButtonsBelow(float limit) const {
        Canvas::ForceUpdateCanvases();
        std::vector<std::string> below;
        for (Canvas* canvas : Canvas::RootCanvasesTopFirst()) {
            if (canvas->GetGameObject().Name() == "AdBanner") continue;
            CanvasWalker::Walk(canvas->GetGameObject(), ScreenMapping(*canvas),
                               [&](const UiNode& node) {
                                   if (node.alpha <= 0 || !node.interactable) return false;
                                   const Button* button = node.object->GetComponent<Button>();
                                   const UiRect box = ShownBox(node);
                                   if (button && button->Enabled() &&
                                       box.min.y < GetParam().View().y && box.max.y > limit + 0.5f)
                                       below.push_back(UiLocator::PathOf(*node.object));
                                   return true;
                               });
        }
        return below;
    }
    void ExpectClear(const std::string& screen) {
        const float top = BannerTop();
        ASSERT_LT(top, GetParam().View().y) << "the banner shows";
        EXPECT_EQ(ButtonsBelow(top), std::vector<std::string>{}) << screen;
    }

    OverlayAdPresenter presenter{{}, 2.0f};
};

TEST_P(BannerClearanceTest, NoButtonOfAnyStepReachesUnderTheBanner) {
    presenter.ShowBanner(true);
    for (const char* step :
         {"FaceWash", "FaceShave", "NoseFlip", "SelectHair", "CheekPaint", "SelectShoe",
          "Finale/SelectBg", "Finale/CaptureImage", "Finale/CheckOut"}) {
        Open(SequenceIndex(step));
        Seconds(2);  // slide-ins and the camera's glide are over
        ExpectClear(step);
    }
}

TEST_P(BannerClearanceTest, TheCompletionScreensContinueStaysAboveTheBanner) {
    presenter.ShowBanner(true);
    Open(SequenceIndex("Perfume"));
    FinishStep();
    Seconds(3);  // the button comes two seconds after the screen, then slides in
    ASSERT_EQ(StepName(), "StepComplete");
    ASSERT_TRUE(Child(Step(), "BtnContinue")->ActiveInHierarchy());
    ExpectClear("the completion screen");
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerClearanceTest,
                         ::testing::Values(ScreenCase{"Phone540x960", {540, 960}},
                                           ScreenCase{"Tall1080x2340", {1080, 2340}},
                                           ScreenCase{"Tablet1536x2048", {1536, 2048}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace vb::test
