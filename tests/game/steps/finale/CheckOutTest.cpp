/*
 * Opens the check-out step inside the play view and reads what it shows: the scores, what the two
 * rivals wear, and the timed entrance that ends with the Continue button. The other half calls
 * OnClickContinue directly and looks at where play stands afterwards. That outcome depends on
 * state shared through UserData and the play view, so these tests set up the current doll and its
 * completion before the call. Time passes only through the fixture's frame and second helpers, so
 * checks after a load or a step change must run frames first.
 */
#include "game/steps/finale/CheckOut.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/core/Configs.h"
#include "game/doll/DollController.h"
#include "game/doll/ItemWearable.h"
#include "game/doll/ItemWearableSO.h"
#include "tests/game/steps/finale/FinaleFixture.h"

namespace vb::test {

using Slot = Configs::WEARABLE_SLOT;

class CheckOutTest : public FinaleTest {
protected:
    // One frame runs before the step is looked up, so the seconds counted in the timing test start
    // after that frame.
    CheckOut& OpenCheckOut(int doll = 0) {
        OpenAt("Finale/CheckOut", doll);
        Frames(1);
        CheckOut* step = Step<CheckOut>();
        EXPECT_NE(step, nullptr) << StepName();
        return *step;
    }
    GameObject& Continue() const { return *Find("StepParent/CheckOut/Canvas/BtnContinue"); }
    // Null means either an empty slot or an item whose object is switched off, so a hidden garment
    // counts as not worn. The pointer is borrowed from the item's data and is meant for comparing
    // identity.
    static const ItemWearableSO* Worn(const DollController& doll, Slot slot) {
        ItemWearable* item = doll.GetCurrentItem(DollController::GetWearableSlot(slot));
        return item && item->GetGameObject().ActiveSelf() ? item->Data().get() : nullptr;
    }
};

TEST_F(CheckOutTest, RivalsAreDressedFromTheDollsListsAndNeverOutscoreThePlayer) {
    bool sawDress = false;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        // Seeding comes before opening because scores and outfits are already settled when
        // OpenCheckOut returns. Fixed seeds keep the draws repeatable.
        Random::Seed(seed);
        CheckOut& step = OpenCheckOut();
        const auto& data = *play->CurrentDollData();
        EXPECT_GE(step.PlayerScore(), CheckOut::PLAYER_MIN);
        EXPECT_LE(step.PlayerScore(), CheckOut::PLAYER_MAX);
        for (int i = 0; i < 2; ++i) {
            const DollController& rival = *step.Rival(i);
            EXPECT_GE(step.RivalScore(i), CheckOut::RIVAL_MIN);
            EXPECT_LE(step.RivalScore(i), CheckOut::RIVAL_MAX);
            // The comparison is strict: a rival who ties with the player fails the test too.
            EXPECT_LT(step.RivalScore(i), step.PlayerScore()) << "seed " << seed;
            const ItemWearableSO* upper = Worn(rival, Slot::BODY_UPPER);
            ASSERT_NE(upper, nullptr);
            const auto& uppers = data.GetListItem(Slot::BODY_UPPER);
            // Addresses are compared, so the rival has to wear the very asset from the doll's
            // list, not an equal copy.
            EXPECT_TRUE(std::any_of(uppers.begin(), uppers.end(),
                                    [&](const auto& item) { return item.get() == upper; }));
            if (upper->IsSkirt()) {
                // Records that the dress branch ran at least once in the twelve outfits (six
                // seeds, two rivals). Without it the lower-slot check could be skipped for every
                // seed and the test would still pass.
                sawDress = true;
                EXPECT_EQ(Worn(rival, Slot::BODY_LOWER), nullptr)
                    << "a dress covers the lower slot";
            }
        }
    }
    EXPECT_TRUE(sawDress) << "no rival drew a dress; pick other seeds";
}

TEST_F(CheckOutTest, RivalsSlideInThenTheBurstAndContinuePopUpOnTime) {
    CheckOut& step = OpenCheckOut();
    EXPECT_FALSE(Back().IsEnabled()) << "no way back to take the photo twice";
    EXPECT_FALSE(Next().IsEnabled());
    GameObject* emoji = Find("StepParent/CheckOut/Emoji");
    ParticleEmitter* confetti =
        Find("StepParent/CheckOut/Confetti")->GetComponent<ParticleEmitter>();
    // The waits add up: nothing at 0.7 s, the burst by 0.8 s, rivals at rest by 1.05 s, Continue
    // still hidden at 1.95 s, shown by 2.05 s and at full size by 3.05 s.
    Seconds(0.7f);
    EXPECT_FALSE(emoji->ActiveSelf());
    EXPECT_FALSE(confetti->IsAlive());
    Seconds(0.1f);
    EXPECT_TRUE(emoji->ActiveSelf());
    EXPECT_TRUE(confetti->IsAlive());
    Seconds(0.25f);
    EXPECT_NEAR(step.Rival(0)->GetTransform().Position().x, -CheckOut::RIVAL_X, 1e-3f);
    EXPECT_NEAR(step.Rival(1)->GetTransform().Position().x, CheckOut::RIVAL_X, 1e-3f);
    Seconds(0.9f);
    EXPECT_FALSE(Continue().ActiveSelf());
    Seconds(0.1f);
    EXPECT_TRUE(Continue().ActiveSelf());
    // A scale below one just after the button appears shows that it grows in instead of appearing
    // at full size.
    EXPECT_LT(Continue().GetTransform().LocalScale().x, 1.0f);
    Seconds(1.0f);
    EXPECT_NEAR(Continue().GetTransform().LocalScale().x, 1.0f, 1e-3f);
}

TEST_F(CheckOutTest, ContinueAfterAPhotoStartsTheNextDollAndClearsTheFinishedOne) {
    // Saves a choice for the doll first, so that the empty list expected at the end is the result
    // of clearing.
    UserData::Instance()->SavePlayData({2, 0}, static_cast<int>(Slot::EYES));
    CheckOut& step = OpenCheckOut();
    // As the photo left it: the next doll current, this one complete.
    UserData::FinishDoll(0);
    play->MarkCompleteDoll();
    step.OnClickContinue();
    RunUntilLoaded();
    EXPECT_EQ(play->CurrentDollData()->ResourcePath(), "DollConfig/GamePlay/Doll_1");
    EXPECT_EQ(UserData::CurrentStep(), 0);
    EXPECT_TRUE(UserData::Instance()->ListPlayData().empty());
    EXPECT_FALSE(play->IsCompleteDoll());
    EXPECT_FALSE(Prefs::HasKey(Configs::FINISHED_DOLL)) << "the finished doll's note goes too";
}

TEST_F(CheckOutTest, ContinueForADollThePhotoDidNotFinishGoesBackToThePhoto) {
    // As a save from before left it: the check-out of a doll whose photo was skipped.
    UserData::Instance()->SavePlayData({2, 0}, static_cast<int>(Slot::EYES));
    // Held by value and taken before the step opens, so a later change to the stored list cannot
    // alter both sides of the final comparison.
    const auto saved = UserData::Instance()->ListPlayData();
    CheckOut& step = OpenCheckOut();
    const int index = UserData::CurrentStep();
    // Neither FinishDoll nor MarkCompleteDoll has been called here, which is what sends Continue
    // one step back instead of on to the next doll.
    step.OnClickContinue();
    Frames(2);
    EXPECT_EQ(play->CurrentDollData()->ResourcePath(), "DollConfig/GamePlay/Doll_0");
    EXPECT_EQ(UserData::CurrentStep(), index - 1);
    EXPECT_EQ(StepName(), "CaptureImage") << "where she can be finished";
    EXPECT_EQ(UserData::Instance()->ListPlayData(), saved);
}

TEST_F(CheckOutTest, ContinueAfterTheLastDollStartsNoDoll) {
    CheckOut& step = OpenCheckOut(7);
    // Doll 7 is on screen while the stored index already points one past it, to 8. Continue must
    // then leave doll 7's data in place and begin no load.
    UserData::SetCurrentDoll(8);
    step.OnClickContinue();
    Frames(2);
    EXPECT_FALSE(play->IsLoading()) << "the lobby is shown instead";
    EXPECT_EQ(play->CurrentDollData()->ResourcePath(), "DollConfig/GamePlay/Doll_7");
}

}  // namespace vb::test
