#include "engine/services/OverlayAdPresenter.h"

#include "engine/app/ObjectLocator.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

namespace vb::test {

class OverlayAdPresenterTest : public EngineFixture {
protected:
    void TapClose() {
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
