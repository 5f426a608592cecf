/*
 * Exercises the background choice near the end of a doll's sequence: which pictures are offered,
 * what a tap does, and how leaving and returning treat the choice. Taps go straight to the cells
 * and to OnClickNavigate, and the result is read from the step's current item and from the picture
 * the play view shows. That picture is identified by the file number the fixture stores in
 * source.x. Leaving takes time because the panel slides out first, so tests that navigate must let
 * it finish before looking at the next step.
 */
#include "game/steps/dressup/SelectBg.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/steps/dressup/ItemSelectBg.h"
#include "game/steps/finale/CaptureImage.h"
#include "tests/game/steps/finale/FinaleFixture.h"

namespace vb::test {

class SelectBgTest : public FinaleTest {
protected:
    SelectBg& OpenBg() {
        OpenAt("Finale/SelectBg");
        SelectBg* step = Step<SelectBg>();
        EXPECT_NE(step, nullptr) << StepName();
        return *step;
    }
    static bool IsLocked(const SelectBg& step, int i) {
        const auto& ads = step.AdsRequired();
        return std::find(ads.begin(), ads.end(), i) != ads.end();
    }
    // Gives -1 when nothing is locked. The caller asserts an index above 0, which rules out that
    // case and also cell 0, the one already chosen on opening.
    static int LockedIndex(const SelectBg& step) {
        return step.AdsRequired().empty() ? -1 : step.AdsRequired().front();
    }
};

TEST_F(SelectBgTest, EveryBackgroundIsOfferedInNameOrderWithTheFirstBehindTheDoll) {
    SelectBg& step = OpenBg();
    const auto all = Resources::LoadAll<Sprite>(SelectBg::BACKGROUND_FOLDER);
    ASSERT_GE(all.size(), 10u);
    ASSERT_EQ(step.CellCount(), static_cast<int>(all.size()));
    // The position matters as well as the picture: cell i must hold the i-th sprite that LoadAll
    // returns for the folder.
    for (int i = 0; i < step.CellCount(); ++i) EXPECT_EQ(step.Cell(i)->BgImage(), all[i]) << i;
    EXPECT_EQ(step.CurrentItem(), step.Cell(0));
    EXPECT_TRUE(step.Cell(0)->IsHighLighted());
    EXPECT_EQ(ShownBg(), all[0]->source.x);
    EXPECT_EQ(step.AdsRequired().size(), 5u);
    for (int i = 0; i < step.CellCount(); ++i) {
        // The lock itself and the badge that shows it are separate states, and both must agree
        // with the step's list for open cells as well as locked ones.
        EXPECT_EQ(step.Cell(i)->IsRequireAds(), IsLocked(step, i)) << i;
        EXPECT_EQ(step.Cell(i)->IsAdBadgeShown(), IsLocked(step, i)) << i;
    }
    // The step's own buttons lead; the play view's make way.
    EXPECT_FALSE(Next().IsEnabled());
    EXPECT_FALSE(Back().IsEnabled());
}

TEST_F(SelectBgTest, AChoiceGoesBehindTheDollAtOnceAndChoosingItAgainChangesNothing) {
    SelectBg& step = OpenBg();
    ItemSelectBg& garden = *step.Cell(1);
    garden.OnClickItem();
    EXPECT_EQ(step.CurrentItem(), &garden);
    EXPECT_TRUE(garden.IsHighLighted());
    EXPECT_FALSE(step.Cell(0)->IsHighLighted());
    EXPECT_EQ(ShownBg(), garden.BgImage()->source.x);
    // A second tap on the chosen cell must not act as a toggle and clear the choice.
    garden.OnClickItem();
    EXPECT_EQ(step.CurrentItem(), &garden);
    EXPECT_TRUE(garden.IsHighLighted());
}

TEST_F(SelectBgTest, ALockedBackgroundWithoutAnAdStaysLockedAndUnchosen) {
    SelectBg& step = OpenBg();
    const int locked = LockedIndex(step);
    ASSERT_GT(locked, 0);
    step.Cell(locked)->OnClickItem();
    Frames(1);
    EXPECT_EQ(Toasts().back(), "No Ads Available!");
    EXPECT_TRUE(step.Cell(locked)->IsRequireAds());
    EXPECT_TRUE(step.Cell(locked)->IsAdBadgeShown());
    // The refused tap must leave the earlier choice whole, both in the step and behind the doll.
    EXPECT_EQ(step.CurrentItem(), step.Cell(0));
    EXPECT_EQ(ShownBg(), step.Cell(0)->BgImage()->source.x);
}

TEST_F(SelectBgTest, NextSlidesThePanelAwayThenMovesOnAndTheChoiceStaysForThePhoto) {
    SelectBg& step = OpenBg();
    const int index = UserData::CurrentStep();
    step.Cell(2)->OnClickItem();
    // The picture number is kept now because the step, and its cells with it, are replaced before
    // the final comparison.
    const int chosen = ShownBg();
    ASSERT_TRUE(UserData::CheckFirstTimeCall(SelectBg::FIRST_EXIT_EVENT));
    step.OnClickNavigate(1);
    EXPECT_FALSE(UserData::CheckFirstTimeCall(SelectBg::FIRST_EXIT_EVENT));
    Frames(1);
    EXPECT_FALSE(Find("StepParent/SelectBg/BtnNext")->ActiveSelf());
    EXPECT_FALSE(Find("StepParent/SelectBg/BtnBack")->ActiveSelf());
    // A second tap during the slide must not queue another move; the step index is later expected
    // to rise by exactly one.
    step.OnClickNavigate(1);
    // The panel is still sliding after one frame and 0.45 s, and the step has changed 0.1 s later,
    // so the move happens at roughly half a second.
    Seconds(0.45f);
    EXPECT_EQ(StepName(), "SelectBg") << "the panel is still sliding";
    Seconds(0.1f);
    EXPECT_EQ(StepName(), "CaptureImage");
    EXPECT_EQ(UserData::CurrentStep(), index + 1) << "one move for two taps";
    EXPECT_EQ(ShownBg(), chosen);
}

TEST_F(SelectBgTest, BackNeverLogsTheFirstExitAndAReloadStartsFromTheDefault) {
    SelectBg& step = OpenBg();
    step.Cell(1)->OnClickItem();
    step.OnClickNavigate(-1);
    Seconds(0.6f);
    EXPECT_EQ(UserData::CurrentStep(), IndexOf("Finale/SelectBg") - 1);
    // The event still counts as a first call after going back, whereas the forward test finds it
    // used up.
    EXPECT_TRUE(UserData::CheckFirstTimeCall(SelectBg::FIRST_EXIT_EVENT));
    PressNext();
    // Forward into the finale's phase: the completion screen comes first.
    EXPECT_EQ(StepName(), "StepComplete");
    // Leaves the completion screen so the background step opens a second time. Cell 1 was chosen
    // on the first visit, so finding cell 0 current proves the choice was not carried over.
    play->CompleteStep(true);
    Frames(1);
    SelectBg* again = Step<SelectBg>();
    ASSERT_NE(again, nullptr) << StepName();
    EXPECT_EQ(again->CurrentItem(), again->Cell(0));
    EXPECT_EQ(ShownBg(), again->Cell(0)->BgImage()->source.x);
}

TEST_F(SelectBgTest, ThePanelSitsOutTheFrameTheStepOpensInAndThenShowsAtRest) {
    SelectBg& step = OpenBg();
    // Takes the step as a parameter because the panel is looked up twice, once on each visit to
    // the step.
    auto panelOf = [](const SelectBg& s) {
        Transform* panel = s.GetGameObject().GetTransform().Find("Panel");
        return panel ? &panel->GetGameObject() : nullptr;
    };
    ASSERT_NE(panelOf(step), nullptr);
    // Read before any navigation, while the panel has not yet slid, so it can serve as the
    // reference for the second visit.
    const Vector2 rest = panelOf(step)->GetComponent<RectTransform>()->AnchoredPosition();
    step.OnClickNavigate(-1);
    Seconds(0.6f);
    PressNext();
    ASSERT_EQ(StepName(), "StepComplete");
    play->CompleteStep(true);
    // Advances one frame at a time and stops on the frame the step appears, because the next check
    // is about that very frame. The limit of 120 frames keeps a step that fails to open from
    // hanging the test.
    for (int i = 0; i < 120 && !Step<SelectBg>(); ++i) Frames(1);
    SelectBg* again = Step<SelectBg>();
    ASSERT_NE(again, nullptr) << StepName();
    GameObject* panel = panelOf(*again);
    ASSERT_NE(panel, nullptr);
    // Its thumbnails are not made while the frame that opens the step waits.
    EXPECT_FALSE(panel->ActiveSelf());
    Frames(1);
    EXPECT_TRUE(panel->ActiveSelf());
    // The slide out on the first visit must leave no offset behind.
    EXPECT_EQ(panel->GetComponent<RectTransform>()->AnchoredPosition(), rest);
}

TEST_F(SelectBgTest, EveryDollLoadStartsOnTheFirstBackground) {
    const auto first = Resources::LoadAll<Sprite>(SelectBg::BACKGROUND_FOLDER).front();
    // Opening directly on the photo step skips the background step, so the first picture must have
    // been put up by the doll's load itself.
    OpenAt("Finale/CaptureImage");
    EXPECT_EQ(ShownBg(), first->source.x) << "a doll resumed past the step";
    // Both indices go back to 0 so that doll 1 starts from the beginning instead of resuming where
    // doll 0 stood.
    UserData::SetCurrentStep(0);
    UserData::SetLatestStep(0);
    Load(1);
    EXPECT_EQ(ShownBg(), first->source.x);
}

}  // namespace vb::test
