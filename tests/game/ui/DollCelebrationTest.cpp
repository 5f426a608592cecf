#include "game/ui/DollCelebration.h"

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/InputCapture.h"
#include "engine/core/Transform.h"
#include "engine/render/ImageCodec.h"
#include "game/steps/finale/CheckOut.h"
#include "game/steps/finale/PhotoFiles.h"
#include "tests/game/steps/finale/FinaleFixture.h"

namespace vb::test {

// The check-out of doll 0 as her photo left it, with photo files of the test's own making:
// photo n is 40 + n pixels wide, so the size decoded tells which file it shows.
class DollCelebrationTest : public FinaleTest {
protected:
    static void WritePhoto(int n) {
        RgbaImage image(40 + n, 60);
        for (auto& byte : image.pixels) byte = 180;
        const auto bytes = ImageCodec::EncodeJpeg(image, 75);
        std::ofstream(PhotoFiles::PathOf(n), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    CheckOut& FinishedAtCheckOut(int photos) {
        OpenAt("Finale/CheckOut");
        Frames(1);
        UserData::SetTotalScreenShot(photos);
        UserData::FinishDoll(0);
        play->MarkCompleteDoll(photos - 1);
        return *Step<CheckOut>();
    }
    // Runs until the celebration has announced the next doll (or is gone); the seconds it took.
    float UntilAnnounced() {
        float seconds = 0;
        for (; seconds < 20; seconds += STEP) {
            DollCelebration* shown = DollCelebration::Shown();
            if (!shown || shown->IsAnnounced()) break;
            Frames(1);
        }
        return seconds;
    }
};

TEST_F(DollCelebrationTest, ContinueCelebratesThePhotoWhileTheNextDollLoadsAndKeepsTheCounters) {
    for (int n = 0; n < 3; ++n) WritePhoto(n);
    CheckOut& step = FinishedAtCheckOut(3);
    const int unlocked = UserData::DollUnlocked();
    step.OnClickContinue();
    DollCelebration* shown = DollCelebration::Shown();
    ASSERT_NE(shown, nullptr);
    Ref<DollCelebration> alive(shown);
    // The last photo, the one just taken (drawing it is the pixel test's).
    EXPECT_EQ(shown->PhotoSize(), Vector2(42, 60));
    // Over the whole interface, the loading overlay included.
    const Transform& canvas = UIManager::Instance()->GetTransform();
    EXPECT_EQ(shown->GetTransform().Parent(), &canvas);
    EXPECT_EQ(shown->GetTransform().GetSiblingIndex(), canvas.ChildCount() - 1);
    EXPECT_TRUE(play->IsLoading()) << "the next doll still starts at once";
    EXPECT_FALSE(shown->IsAnnounced());
    EXPECT_TRUE(InputCapture::IsCaptured()) << "the play waits, as under a popup";
    // "New doll unlocked" comes once she is there, after the photo has had its moment.
    const float announcedAt = UntilAnnounced();
    EXPECT_FALSE(play->IsLoading());
    EXPECT_NEAR(announcedAt, DollCelebration::MIN_SECONDS, 2 * STEP);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(alive->IsAnnounced());
    EXPECT_EQ(play->CurrentDollData()->ResourcePath(), "DollConfig/GamePlay/Doll_1");
    EXPECT_EQ(UserData::CurrentDoll(), 1);
    EXPECT_EQ(UserData::CurrentStep(), 0);
    EXPECT_EQ(UserData::TotalScreenShot(), 3);
    EXPECT_EQ(UserData::DollUnlocked(), unlocked);
    Seconds(DollCelebration::ANNOUNCE_SECONDS + DollCelebration::FADE_SECONDS + 0.1f);
    EXPECT_FALSE(alive) << "it removes itself";
    EXPECT_EQ(DollCelebration::Shown(), nullptr);
    EXPECT_FALSE(InputCapture::IsCaptured());
}

TEST_F(DollCelebrationTest, APopupOpenedBeneathItStillHoldsThePlayOnceItIsGone) {
    WritePhoto(0);
    FinishedAtCheckOut(1).OnClickContinue();
    RunUntilLoaded();
    UIManager::Instance()->ShowSettingPopup();
    Frames(1);
    Seconds(DollCelebration::MIN_SECONDS + DollCelebration::ANNOUNCE_SECONDS +
            DollCelebration::FADE_SECONDS + 0.2f);
    ASSERT_EQ(DollCelebration::Shown(), nullptr);
    EXPECT_TRUE(InputCapture::IsCaptured()) << "the settings are still open";
}

TEST_F(DollCelebrationTest, AContinueWithoutAPhotoCelebratesNothing) {
    WritePhoto(0);
    // A check-out whose photo step never finished goes back to the photo.
    OpenAt("Finale/CheckOut");
    Frames(1);
    UserData::SetTotalScreenShot(1);
    Step<CheckOut>()->OnClickContinue();
    EXPECT_EQ(DollCelebration::Shown(), nullptr);
    RunUntilLoaded();
    EXPECT_EQ(StepName(), "CaptureImage");
    // A doll finished with her photo declined or unwritten: the next doll comes, uncelebrated,
    // and the photo of the doll before is not shown as hers.
    CheckOut& step = FinishedAtCheckOut(1);
    play->MarkCompleteDoll(-1);
    step.OnClickContinue();
    EXPECT_EQ(DollCelebration::Shown(), nullptr);
    RunUntilLoaded();
    EXPECT_EQ(UserData::CurrentDoll(), 1);
}

TEST_F(DollCelebrationTest, APhotoThatCannotBeReadLeavesTheFrameEmptyAndStillAnnounces) {
    CheckOut& step = FinishedAtCheckOut(1);  // counted, but no file
    step.OnClickContinue();
    DollCelebration* shown = DollCelebration::Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->PhotoSize(), Vector2());
    EXPECT_FALSE(shown->HasPhoto());
    UntilAnnounced();
    ASSERT_NE(DollCelebration::Shown(), nullptr);
    EXPECT_TRUE(DollCelebration::Shown()->IsAnnounced());
}

}  // namespace vb::test
