/*
 * Drives the play view through the steps of a fixture doll and checks which step is on screen,
 * what the saved counters say, and whether the arrows and the catalog fit it. UserData is the
 * shared state: a test writes the current step, the latest step and the choices into it before
 * Load, because the load reads them to pick the opening step and dress the doll. After that the
 * test finishes steps, presses arrows or calls CompleteStep. Where a step is completed or a choice
 * clicked directly, one frame passes before the result is read.
 */
#include "game/play/GamePlay.h"

#include <climits>

#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/UserData.h"
#include "game/doll/DollController.h"
#include "game/doll/DollDataSO.h"
#include "game/doll/ItemWearable.h"
#include "game/play/ProgressBar.h"
#include "game/play/StepComplete.h"
#include "game/steps/dressup/Catalog.h"
#include "game/steps/dressup/ItemCatalog.h"
#include "support/CaseName.h"
#include "tests/game/play/PlayTestSupport.h"

namespace vb::test {

using Phase = Configs::STEP_CATALOG;

// Steps of the fixture sequence: two care steps, then make-up (eyes, lips, cheek), dress-up
// (upper, lower, shoes) and accessories (neck).
constexpr int CARE_B = 1, EYES = 2, LIP = 3, CHEEK = 4, UPPER = 5, LOWER = 6, SHOE = 7, NECK = 8;

class GamePlayTest : public PlayViewTest {};

// With both counters at 0 there is no earlier step for the back arrow and no passed step for the
// next arrow, so both are off. The catalog stays hidden because skin care offers nothing to choose
// from it.
TEST_F(GamePlayTest, AFreshDollOpensOnHerFirstStep) {
    Load();
    EXPECT_EQ(StepName(), "CareA");
    EXPECT_EQ(play->LastStepCatalog(), Phase::SKIN_CARE);
    EXPECT_TRUE(play->IsSad());
    EXPECT_EQ(play->CheekStepIndex(), CHEEK);
    EXPECT_FALSE(Next().IsEnabled());
    EXPECT_FALSE(Back().IsEnabled());
    EXPECT_FALSE(TheCatalog().IsEnable());
    EXPECT_TRUE(Logged("====> Load Doll Complete 20"));
    EXPECT_TRUE(Logged("Current Step 0"));
    // A load done in the frame after it started reports its first step, then 1.
    EXPECT_EQ(play->LoadReports(), (std::vector<float>{0.2f, 1.0f}));
}

// Finishing step 0 stays within skin care and just moves on; finishing step 1 crosses into
// make-up, and that crossing is what puts the completion screen in between.
TEST_F(GamePlayTest, LeavingSkinCareShowsTheCompletionScreenAndItsContinueResumes) {
    Load();
    FinishStep();
    EXPECT_EQ(StepName(), "CareB");
    EXPECT_TRUE(play->IsSad());
    FinishStep();
    // The counters are on the first make-up step; the screen stands in front of it.
    EXPECT_EQ(UserData::CurrentStep(), EYES);
    EXPECT_EQ(UserData::LatestStep(), EYES);
    EXPECT_EQ(StepName(), "StepComplete");
    // While the screen is up the reported phase is UTILITIES; MAKE_UP is reported only after
    // continue, when the eyes step itself opens.
    EXPECT_EQ(play->LastStepCatalog(), Phase::UTILITIES);
    EXPECT_FALSE(play->IsSad());
    EXPECT_FALSE(TheCatalog().IsEnable());
    Button* next = Find("StepParent/StepComplete/BtnContinue") == nullptr
                       ? nullptr
                       : Find("StepParent/StepComplete/BtnContinue")->GetComponent<Button>();
    ASSERT_NE(next, nullptr);
    // Hidden for 2 s, then sliding in; it reacts only at about 2.5 s.
    Seconds(1.9f);
    EXPECT_FALSE(next->GetGameObject().ActiveSelf());
    Seconds(0.4f);
    EXPECT_TRUE(next->GetGameObject().ActiveSelf());
    // About 2.3 s have passed, so the button is visible but this press must be ignored. The next
    // one, after another 0.3 s, comes at about 2.6 s and goes through.
    next->Press();
    Frames(1);
    EXPECT_EQ(StepName(), "StepComplete");
    Seconds(0.3f);
    next->Press();
    Frames(1);
    EXPECT_EQ(StepName(), "SelectEyes");
    // The counters already stood on the eyes step behind the screen, so continue must not count
    // again; a second count would skip the eyes and land on the lips.
    EXPECT_EQ(UserData::CurrentStep(), EYES);
    EXPECT_EQ(UserData::LatestStep(), EYES);
    EXPECT_TRUE(TheCatalog().IsEnable());
    EXPECT_EQ(play->LastStepCatalog(), Phase::MAKE_UP);
}

// The way on from a completion screen is its continue button: neither arrow leads back into
// the finished phase or past the screen, the first time as every later one.
TEST_F(GamePlayTest, TheCompletionScreenShowsNoArrows) {
    Load();
    FinishStep();
    ASSERT_EQ(StepName(), "CareB");
    ASSERT_TRUE(Back().IsEnabled()) << "back within skin care";
    FinishStep();
    ASSERT_EQ(StepName(), "StepComplete");
    EXPECT_FALSE(Back().IsEnabled());
    EXPECT_FALSE(Next().IsEnabled());
    // The disabled arrow is pressed as well, to show that it does not act either.
    PressBack();
    EXPECT_EQ(StepName(), "StepComplete");
}

// Reached by the next arrow from a phase's last step (not by a step completing itself), the
// completion screen shows no arrows either.
TEST_F(GamePlayTest, ACompletionScreenReachedByTheNextArrowShowsNoArrows) {
    // The latest step (5) lies past the current one (4), which is what enables the next arrow on
    // the cheek step without choosing anything.
    UserData::SetCurrentStep(CHEEK);
    UserData::SetLatestStep(UPPER);
    Load();
    ASSERT_EQ(StepName(), "SelectCheek");
    ASSERT_TRUE(Next().IsEnabled());
    PressNext();
    ASSERT_EQ(StepName(), "StepComplete");
    EXPECT_FALSE(Back().IsEnabled());
    EXPECT_FALSE(Next().IsEnabled());
    PressBack();
    EXPECT_EQ(StepName(), "StepComplete");
}

// Back is open from step 1 to step 0, both skin care, and from lips to eyes, both make-up. It is
// closed on the eyes step, because the step before that one belongs to skin care.
TEST_F(GamePlayTest, BackIsRefusedOnlyFromALaterPhaseIntoSkinCare) {
    UserData::SetCurrentStep(CARE_B);
    UserData::SetLatestStep(LIP);
    Load();
    EXPECT_EQ(StepName(), "CareB");
    EXPECT_TRUE(Back().IsEnabled());
    EXPECT_TRUE(Next().IsEnabled()) << "a step passed before lets the player on";
    PressNext();
    // Moving on by the button into a new phase still shows the completion screen.
    EXPECT_EQ(StepName(), "StepComplete");
    // True tells CompleteStep that a completion screen is ending, so the step waiting behind it
    // opens and no further step is counted.
    play->CompleteStep(true);
    Frames(1);
    EXPECT_EQ(StepName(), "SelectEyes");
    EXPECT_FALSE(Back().IsEnabled());
    PressNext();
    EXPECT_EQ(StepName(), "SelectLip");
    EXPECT_TRUE(Back().IsEnabled());
    PressBack();
    EXPECT_EQ(StepName(), "SelectEyes");
    // Going back lowers only the current step; the latest step keeps marking how far the player
    // has come.
    EXPECT_EQ(UserData::LatestStep(), LIP);
}

TEST_F(GamePlayTest, CompleteStepForACompletionScreenKeepsTheCounterAndRaisesTheLatest) {
    UserData::SetCurrentStep(LIP);
    UserData::SetLatestStep(LIP);
    Load();
    // The load left both counters on 3. Pushing the latest back to 2 gives the call something to
    // raise: it must come out at 3 again, while the current step stays at 3 and does not move to
    // 4.
    UserData::SetLatestStep(EYES);
    play->CompleteStep(true);
    Frames(1);
    EXPECT_EQ(UserData::CurrentStep(), LIP);
    EXPECT_EQ(UserData::LatestStep(), LIP);
    EXPECT_EQ(StepName(), "SelectLip");
}

TEST_F(GamePlayTest, AResumedDollInMakeUpOpensOnHerStepWithTheNormalFace) {
    UserData::SetCurrentStep(LIP);
    UserData::SetLatestStep(LIP);
    // The pair is the item's index and the index of its colour look, stored under the number of
    // the slot.
    UserData::Instance()->SavePlayData({2, 0}, static_cast<int>(Configs::WEARABLE_SLOT::EYES));
    Load();
    EXPECT_EQ(StepName(), "SelectLip");
    EXPECT_EQ(play->LastStepCatalog(), Phase::MAKE_UP);
    EXPECT_FALSE(play->IsSad());
    EXPECT_FALSE(play->IsPainCheek()) << "the cheek step lies ahead";
    EXPECT_TRUE(TheCatalog().IsEnable());
    EXPECT_TRUE(Back().IsEnabled());
}

// UPPER (5) lies past the cheek step (4), so the flag is already up after the load, without a
// blush being chosen.
TEST_F(GamePlayTest, PassingTheCheekStepLetsCheekItemsShow) {
    UserData::SetCurrentStep(UPPER);
    UserData::SetLatestStep(UPPER);
    Load();
    EXPECT_TRUE(play->IsPainCheek());
    EXPECT_EQ(StepName(), "SelectUpper");
}

TEST_F(GamePlayTest, ABlushChosenInTheCheekStepShowsThereAndOnLaterSteps) {
    // Blush waits for the cheek step only in the play scene; a fresh engine, so that loading
    // it leaves no manager behind.
    Restart();
    engine->Scenes().LoadScene("Main");
    UserData::Instance();
    UserData::SetCurrentStep(CHEEK);
    UserData::SetLatestStep(CHEEK);
    Load();
    ASSERT_EQ(StepName(), "SelectCheek");
    EXPECT_FALSE(play->IsPainCheek());
    // The flag is down on arriving at the cheek step. The click alone raises it and shows the
    // blush, a frame later and before the next arrow is pressed.
    TheCatalog().Cell(0)->OnClickItem();
    Frames(1);
    const int cheek = DollController::GetWearableSlot(Configs::WEARABLE_SLOT::CHEEK);
    ItemWearable* blush = play->CurrentDoll()->GetCurrentItem(cheek);
    ASSERT_NE(blush, nullptr);
    EXPECT_TRUE(play->IsPainCheek());
    EXPECT_TRUE(blush->GetGameObject().ActiveSelf()) << "shown once the step is done";
    PressNext();
    EXPECT_EQ(UserData::CurrentStep(), UPPER);
    EXPECT_TRUE(blush->GetGameObject().ActiveSelf());
}

TEST_F(GamePlayTest, ASlowLoadReportsEachHalfSecondUncapped) {
    UserData::SetCurrentDoll(FIXTURE_DOLL);
    UserData::Instance();
    // The view is set up by hand here instead of through Load, because the slow loader has to be
    // in place before GenerateDoll starts loading.
    view = Resources::Load<Template>("Views/PlayView")->Instantiate();
    play = GamePlay::Instance();
    // The record arrives 2.2 s after the load starts.
    play->SetDollLoader([](const std::string& path) {
        auto load = std::make_shared<AsyncLoad<DollDataSO>>();
        // The callback holds a share of the handle, so the handle lives until it is filled. The
        // asset goes in before isDone, so a finished handle already has its result.
        Tweens::DelayedCall(nullptr, 2.2f, [load, path] {
            load->asset = Resources::Load<DollDataSO>(path);
            load->isDone = true;
        });
        return load;
    });
    play->GenerateDoll();
    RunUntilLoaded();
    // Each report adds 0.2 with no upper limit, so the sixth reads 1.2. The closing report is then
    // 1.0, which means the values can go down at the end.
    const std::vector<float> expected{0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.0f};
    ASSERT_EQ(play->LoadReports().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(play->LoadReports()[i], expected[i], 1e-4f) << i;
    EXPECT_EQ(StepName(), "CareA");
}

TEST_F(GamePlayTest, RunningPastTheLastStepKeepsTheChoicesAndTheLastStep) {
    UserData::SetCurrentStep(NECK);
    UserData::SetLatestStep(NECK);
    UserData::Instance()->SavePlayData({1, 0}, static_cast<int>(Configs::WEARABLE_SLOT::CHEEK));
    // This is a copy, since auto drops a reference; comparing against the live list itself would
    // hide a change.
    const auto saved = UserData::Instance()->ListPlayData();
    Load();
    // Completing step 8 would count on to 9, where the sequence has no step; the counter has to
    // return to 8.
    play->CompleteStep(false);
    Frames(1);
    EXPECT_EQ(UserData::CurrentStep(), NECK) << "the counter is brought back to the last step";
    EXPECT_EQ(UserData::LatestStep(), NECK);
    EXPECT_EQ(UserData::Instance()->ListPlayData(), saved) << "nothing saved is cleared";
    EXPECT_EQ(StepName(), "SelectNeck") << "the last step stays on screen";
    EXPECT_TRUE(Logged("lies past the end of the sequence"));
}

// The saved step is 13 and the sequence ends at 8, so the load itself brings the counter back
// before a step opens.
TEST_F(GamePlayTest, ADollResumedPastTheEndOpensOnHerLastStep) {
    UserData::SetCurrentStep(NECK + 5);
    UserData::SetLatestStep(NECK + 5);
    UserData::Instance()->SavePlayData({2, 0}, static_cast<int>(Configs::WEARABLE_SLOT::EYES));
    const auto saved = UserData::Instance()->ListPlayData();
    Load();
    EXPECT_EQ(StepName(), "SelectNeck");
    EXPECT_EQ(UserData::CurrentStep(), NECK);
    EXPECT_EQ(UserData::Instance()->ListPlayData(), saved);
}

struct SavedStepCase {
    const char* name;
    int latest;
    int resumedAt;
};

// Lets googletest show the case's name in its messages instead of the raw bytes of the struct.
void PrintTo(const SavedStepCase& c, std::ostream* out) {
    *out << c.name;
}

class OutOfRangeStepTest : public GamePlayTest,
                           public ::testing::WithParamInterface<SavedStepCase> {};

// Both counters get the same bad value and both must come back inside 0 to 8: -5 becomes 0, 9999
// becomes 8.
TEST_P(OutOfRangeStepTest, IsClampedOntoTheSequenceAndTheChoicesStay) {
    UserData& data = *UserData::Instance();
    data.SavePlayData({2, 0}, static_cast<int>(Configs::WEARABLE_SLOT::EYES));
    const auto saved = data.ListPlayData();
    UserData::SetLatestStep(GetParam().latest);
    UserData::SetCurrentStep(GetParam().latest);
    Load();
    EXPECT_EQ(UserData::CurrentStep(), GetParam().resumedAt);
    EXPECT_EQ(UserData::LatestStep(), GetParam().resumedAt);
    EXPECT_EQ(data.ListPlayData(), saved) << "no choice is cleared";
    EXPECT_FALSE(StepName().empty()) << "a step of the doll is on screen";
}

// INT_MAX is there for a limit check that adds one first, which would overflow a signed int.
INSTANTIATE_TEST_SUITE_P(Cases, OutOfRangeStepTest,
                         ::testing::Values(SavedStepCase{"Negative", -5, 0},
                                           SavedStepCase{"PastTheEnd", 9999, NECK},
                                           SavedStepCase{"IntMax", INT_MAX, NECK}),
                         CaseNamed());

TEST_F(GamePlayTest, ATemplateWithoutAStepIsSkippedWithOneLine) {
    // The second template of doll 21 has no step component. Finishing step 0 leads to 1, which is
    // skipped, so the counter ends on 2.
    Load(21);
    FinishStep();
    EXPECT_EQ(CountLogged("Steps/Fixture/NoStep: the step template carries no step component"), 1);
    // Skipped onward into the make-up phase, so the completion screen comes first.
    EXPECT_EQ(UserData::CurrentStep(), 2);
    EXPECT_EQ(StepName(), "StepComplete");
    play->CompleteStep(true);
    Frames(1);
    EXPECT_EQ(StepName(), "SelectEyes");
}

TEST_F(GamePlayTest, SavedChoicesOutsideTheirListsAreSkipped) {
    UserData& data = *UserData::Instance();
    data.SavePlayData({99, 0}, static_cast<int>(Configs::WEARABLE_SLOT::EYES));
    data.SavePlayData({2, 1}, static_cast<int>(Configs::WEARABLE_SLOT::HAIR));
    const auto saved = data.ListPlayData();
    UserData::SetCurrentStep(EYES);
    UserData::SetLatestStep(EYES);
    Load();
    EXPECT_EQ(CountLogged("saved choice 99 of slot 1 lies past"), 2) << "restore and catalog";
    // An entry of -1 must pass without a line, unlike the 99 above, which is reported by each
    // place that reads it.
    EXPECT_FALSE(Logged("saved choice -1"));
    EXPECT_EQ(StepName(), "SelectEyes");
    EXPECT_EQ(TheCatalog().SelectedItem(), nullptr);
    // The skipped choice does not count as one made, and the latest step is no further than this
    // one, so the next arrow stays off.
    EXPECT_FALSE(Next().IsEnabled());
    EXPECT_EQ(data.ListPlayData(), saved) << "nothing saved is changed";
}

// A saved choice of the fixture doll's eyes: item 2 has three colour looks, item 3 only two
// (the catalog shows no swatches for it).
struct SavedVariant {
    const char* label;
    int item;
    int saved;
    // The look the doll must wear after the load, which differs from the saved one when that is
    // out of range.
    int shown;
};
void PrintTo(const SavedVariant& c, std::ostream* out) {
    *out << c.label;
}

class GamePlayVariantTest : public PlayViewTest,
                            public ::testing::WithParamInterface<SavedVariant> {};

TEST_P(GamePlayVariantTest, RestoreClampsTheVariantAsTheCatalogShowsIt) {
    const SavedVariant& c = GetParam();
    const int eyesSlot = static_cast<int>(Configs::WEARABLE_SLOT::EYES);
    UserData::Instance()->SavePlayData({c.item, c.saved}, eyesSlot);
    // The doll opens on the lips, past the eyes step, so the eyes she wears come from restoring
    // the save and not from a click in their catalog.
    UserData::SetCurrentStep(LIP);
    UserData::SetLatestStep(LIP);
    Load();
    ItemWearable* eyes = play->CurrentDoll()->GetCurrentItem(eyesSlot);
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(eyes->Variant(), c.shown);
    ASSERT_NE(eyes->Renderer(), nullptr);
    EXPECT_NE(eyes->Renderer()->GetSprite(), nullptr) << "the eyes stay on the doll";
    EXPECT_FALSE(Logged("no sprite for variant"));
    // The limit applies only to what is shown: a saved 7 is worn as 2 but remains 7 in the save.
    EXPECT_EQ(UserData::Instance()->ListPlayData()[eyesSlot].SelectVariable, c.saved)
        << "what was saved stays as it was";
}

// Item 2 has looks 0 to 2, so 7 becomes 2, -3 becomes 0 and 1 stays. Item 3 shows no swatches, so
// its saved 1 falls back to 0 although a second look exists.
INSTANTIATE_TEST_SUITE_P(Saved, GamePlayVariantTest,
                         ::testing::Values(SavedVariant{"PastTheSprites", 2, 7, 2},
                                           SavedVariant{"Negative", 2, -3, 0},
                                           SavedVariant{"InRange", 2, 1, 1},
                                           SavedVariant{"ItemWithoutSwatches", 3, 1, 0}),
                         [](const ::testing::TestParamInfo<SavedVariant>& info) {
                             // The label becomes part of the test's name, so it must be unique and
                             // use only letters, digits and underscores.
                             return info.param.label;
                         });

// The flag turns true with the load alone; no step has to be finished first.
TEST_F(GamePlayTest, TheRatingOfferComesOnceForALaterDoll) {
    EXPECT_FALSE(UserData::Instance()->IsRated());
    Load();
    EXPECT_TRUE(UserData::Instance()->IsRated());
}

TEST_F(GamePlayTest, TheDiscardTableLeavesOutTheItemsTheDollWearsByItself) {
    using S = Configs::WEARABLE_SLOT;
    // The table is read through a static method, so no doll is loaded. Slots with 0 leave nothing
    // out.
    const std::pair<S, int> cases[] = {
        {S::CHEEK, 0},      {S::EYES, 1},       {S::EYE_BROW, 0},  {S::LIP, 2},  {S::HAIR, 1},
        {S::BODY_UPPER, 1}, {S::BODY_LOWER, 1}, {S::LEG, 0},       {S::SHOE, 1}, {S::HEAD_FACE, 0},
        {S::NECK, 0},       {S::HAND, 0},       {S::HAIR_BACK, 0},
    };
    for (const auto& [slot, discard] : cases)
        EXPECT_EQ(GamePlay::DiscardOf(slot), discard) << static_cast<int>(slot);
}

}  // namespace vb::test
