/*
 * Follows the photo step from its button to the check-out: the free space test, the render, the
 * JPEG on disk, the photo counter, the doll's progress and the arrows. The tests call
 * TakeScreenShot directly, run a few frames for the photo to be made and saved, then wait a second
 * for the next step. A fake device sets the free space, and hooks stand in for the renderer and
 * cause a failed file write. Separate suites check that a doll finishes without a photo, that the
 * viewfinder matches the capture camera on several screen shapes, and how finishing a doll moves
 * the unlock count.
 */
#include "game/steps/finale/CaptureImage.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Transform.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene2d/Camera.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Configs.h"
#include "game/play/CameraFocus.h"
#include "game/steps/finale/CheckOut.h"
#include "game/steps/finale/PhotoFiles.h"
#include "game/ui/popups/ConfirmPopup.h"
#include "support/CaseName.h"
#include "tests/game/steps/finale/FinaleFixture.h"

namespace vb::test {

namespace fs = std::filesystem;
using Focus = Configs::CAMERA_FOCUS;

// The photo step with the capture camera's view replaced by a plain picture of the photo's
// size (there is no renderer in these tests).
class CaptureImageTest : public FinaleTest {
protected:
    // The renderer hook is static and its lambda captures `this`, so it must not outlive the
    // fixture; the destructor clears it.
    CaptureImageTest() {
        CaptureImage::SetPhotoRenderer([this](Camera&) -> std::optional<RgbaImage> {
            ++renders;
            RgbaImage image(PhotoFiles::WIDTH, PhotoFiles::HEIGHT);
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x) image.Set(x, y, {0.9f, 0.5f, 0.7f, 1});
            return image;
        });
    }
    ~CaptureImageTest() override { CaptureImage::SetPhotoRenderer({}); }

    // Waits past the half second after which the button goes live, so the returned step is ready
    // for a photo. The check is an EXPECT because the ASSERT macros only compile in functions that
    // return void.
    CaptureImage& OpenPhoto(int doll = 0) {
        OpenAt("Finale/CaptureImage", doll);
        CaptureImage* step = Step<CaptureImage>();
        EXPECT_NE(step, nullptr) << StepName();
        Seconds(0.6f);
        return *step;
    }
    // False for a missing file and also for a directory of that name.
    static bool PhotoExists(int n) { return fs::is_regular_file(PhotoFiles::PathOf(n)); }
    ConfirmPopup* Popup() const { return UIManager::Instance()->GetConfirmPopup(); }
    // No popup object at all counts as not shown.
    bool PopupShown() const { return Popup() && Popup()->GetGameObject().ActiveSelf(); }

    int renders = 0;
};

TEST_F(CaptureImageTest, TheButtonGoesLiveHalfASecondAfterTheStepOpens) {
    OpenAt("Finale/CaptureImage");
    CaptureImage* step = Step<CaptureImage>();
    ASSERT_NE(step, nullptr);
    Button& button = *step->CaptureButton();
    EXPECT_FALSE(button.IsInteractable());
    // 0.4 and then 0.6 seconds after opening lie on either side of the half second.
    Seconds(0.4f);
    EXPECT_FALSE(button.IsInteractable());
    Seconds(0.2f);
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(CaptureImageTest, TheFirstPhotoIsNumberZeroAndAJpegOfThePhotoSize) {
    // The smallest whole number that is enough: the next test shows 50 being refused, so the step
    // needs more than 50.
    device->freeMegabytes = 51;
    CaptureImage& step = OpenPhoto();
    step.TakeScreenShot();
    // Checked before any frame runs: the button has to go dead within the call itself, not once
    // the photo is saved.
    EXPECT_FALSE(step.CaptureButton()->IsInteractable()) << "one photo only";
    EXPECT_FALSE(PopupShown());
    Frames(3);
    EXPECT_EQ(renders, 1);
    ASSERT_TRUE(PhotoExists(0));
    // The file takes the counter's value before it is raised, so photo 0 leaves the counter at 1.
    EXPECT_EQ(UserData::TotalScreenShot(), 1);
    EXPECT_TRUE(Logged("====== Save file to " + PhotoFiles::PathOf(0)));
    std::ifstream in(PhotoFiles::PathOf(0), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto decoded = ImageCodec::DecodeJpeg(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 720);
    EXPECT_EQ(decoded->height, 980);
    EXPECT_EQ(device->vibrations.size(), 1u);
    EXPECT_EQ(StepName(), "CaptureImage") << "the step waits a second";
    Seconds(1.1f);
    EXPECT_EQ(StepName(), "CheckOut");
}

TEST_F(CaptureImageTest, FiftyMegabytesFreeIsTooLittle) {
    device->freeMegabytes = 50;
    CaptureImage& step = OpenPhoto();
    step.TakeScreenShot();
    Frames(3);
    EXPECT_TRUE(Logged("Available space 50"));
    EXPECT_TRUE(PopupShown());
    // The space is checked before the camera is used, so a refusal costs no render, writes no file
    // and leaves the counter alone.
    EXPECT_EQ(renders, 0);
    EXPECT_FALSE(PhotoExists(0));
    EXPECT_EQ(UserData::TotalScreenShot(), 0);
    EXPECT_TRUE(step.CaptureButton()->IsInteractable()) << "still live under the popup";
}

TEST_F(CaptureImageTest, YesChecksTheSpaceAgain) {
    device->freeMegabytes = 50;
    CaptureImage& step = OpenPhoto();
    step.TakeScreenShot();
    Seconds(0.4f);
    Popup()->OnClickYes();
    Seconds(0.4f);
    // One line from the button and one from Yes: the answer repeats the check and does not force
    // the photo through.
    EXPECT_EQ(CountLogged("Available space 50"), 2);
    EXPECT_TRUE(PopupShown()) << "still too little: asked again";
    device->freeMegabytes = 400;
    Popup()->OnClickYes();
    Frames(3);
    EXPECT_TRUE(PhotoExists(0));
    // The two refused tries used up no number; only the written photo counts.
    EXPECT_EQ(UserData::TotalScreenShot(), 1);
}

// Declined for lack of space, or not written: the doll still finishes, so the check-out's
// Continue goes on to the next doll instead of bringing her back to it.
struct NoPhotoCase {
    const char* name;
    bool declined;  // "NO" to the low-space question; else the photo file cannot be written
};

class CaptureWithoutPhotoTest : public CaptureImageTest,
                                public ::testing::WithParamInterface<NoPhotoCase> {
protected:
    // The fault hook is static too. Left in place, it would make the photo writes of later tests
    // fail.
    ~CaptureWithoutPhotoTest() override { AtomicFile::SetFaultHook({}); }
};

TEST_P(CaptureWithoutPhotoTest, TheDollFinishesTheToastSaysSoAndContinueStartsTheNext) {
    // Doll 0 is played with two already unlocked. Finishing her moves the current doll to 1 but
    // must leave the unlock count at 2, not pull it down to 1.
    UserData::SetDollUnlocked(2);
    if (GetParam().declined) {
        device->freeMegabytes = 10;
    } else {
        // A nonzero result makes that step of the write fail with this error, here a full disk,
        // and 0 lets it go on. Only the rename of a .jpg fails, so other files written the same
        // way are still saved.
        AtomicFile::SetFaultHook([](AtomicFile::Step step, const fs::path& path) {
            return step == AtomicFile::Step::RENAME && path.extension() == ".jpg" ? ENOSPC : 0;
        });
    }
    CaptureImage& step = OpenPhoto();
    step.TakeScreenShot();
    // Only the low-space case has a question to answer; a failed write leads straight to the
    // toast.
    if (GetParam().declined) {
        Seconds(0.4f);
        Popup()->OnClickNo();
    }
    Frames(3);
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), CaptureImage::NOT_SAVED_TOAST);
    EXPECT_FALSE(PhotoExists(0));
    EXPECT_EQ(UserData::TotalScreenShot(), 0) << "only a written photo is counted";
    EXPECT_EQ(UserData::CurrentDoll(), 1);
    EXPECT_EQ(UserData::DollUnlocked(), 2);
    EXPECT_TRUE(play->IsCompleteDoll());
    EXPECT_FALSE(Back().IsEnabled());
    Seconds(1.1f);
    ASSERT_EQ(StepName(), "CheckOut");
    Seconds(3.1f);
    ASSERT_NE(Step<CheckOut>(), nullptr);
    Step<CheckOut>()->OnClickContinue();
    RunUntilLoaded();
    EXPECT_EQ(play->CurrentDollData()->ResourcePath(), "DollConfig/GamePlay/Doll_1");
    EXPECT_EQ(UserData::CurrentStep(), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, CaptureWithoutPhotoTest,
                         ::testing::Values(NoPhotoCase{"DeclinedForLackOfSpace", true},
                                           NoPhotoCase{"NotWritten", false}),
                         CaseNamed());

TEST_F(CaptureImageTest, OnceThePhotoIsTakenThereIsNoWayBackToTakeItAgain) {
    CaptureImage& step = OpenPhoto();
    ASSERT_TRUE(Back().IsEnabled()) << "the step before can be gone back to until the photo";
    step.TakeScreenShot();
    // Both arrows go within the call, before a frame has run, so there is no moment in which the
    // player could step back.
    EXPECT_FALSE(Back().IsEnabled());
    EXPECT_FALSE(Next().IsEnabled());
    const int index = UserData::CurrentStep();
    Frames(3);
    // A tap already on its way when the arrow went.
    play->OnClickNavigate(-1);
    Frames(1);
    EXPECT_EQ(StepName(), "CaptureImage");
    EXPECT_EQ(UserData::CurrentStep(), index);
    // Asks for the arrows to be worked out afresh, which must not bring them back on a finished
    // doll.
    play->CheckNavigateButton();
    EXPECT_FALSE(Back().IsEnabled()) << "a finished doll gets no arrows back";
    Seconds(1.1f);
    EXPECT_EQ(StepName(), "CheckOut");
    EXPECT_EQ(UserData::CurrentDoll(), 1) << "finished once";
    EXPECT_EQ(UserData::DollUnlocked(), 1);
    EXPECT_EQ(UserData::TotalScreenShot(), 1);
}

TEST_F(CaptureImageTest, ANewPhotoTakesTheCounterNumberAfterAGapAndLeavesTheOthers) {
    // Photos 0 and 2 exist and 1 is missing. With the counter at 3 the new photo becomes number 3,
    // the gap stays open and the counter goes to 4. Each temporary stream closes at the end of its
    // statement, so the files are complete before the step opens.
    for (int n : {0, 2}) std::ofstream(PhotoFiles::PathOf(n)) << "photo " << n;
    UserData::SetTotalScreenShot(3);
    CaptureImage& step = OpenPhoto();
    step.TakeScreenShot();
    Frames(3);
    EXPECT_TRUE(PhotoExists(3));
    EXPECT_FALSE(PhotoExists(1));
    EXPECT_EQ(UserData::TotalScreenShot(), 4);
    std::ifstream kept(PhotoFiles::PathOf(2));
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "photo 2");
}

// The photo step on screens of every shape: the viewfinder's corners stay on the screen and
// frame what the capture camera takes, as the main camera shows it.
struct ScreenCase {
    const char* name;
    Vector2 size;
};

class ViewfinderTest : public CaptureImageTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // Both sizes are static and are set together before the camera and the step exist, so
    // everything is laid out for this screen. The main camera is created here because the test
    // measures through it.
    ViewfinderTest() {
        Camera::SetReferenceSize(GetParam().size);
        Canvas::SetScreenSize(GetParam().size);
        Resources::Load<Template>("Prefabs/MainCamera")->Instantiate();
    }
    // Puts back the 1080 by 1920 screen for the tests that follow.
    ~ViewfinderTest() override {
        Camera::SetReferenceSize({1080, 1920});
        Canvas::SetScreenSize({1080, 1920});
    }
};

TEST_P(ViewfinderTest, TheCornersStayOnScreenAroundWhatThePhotoTakes) {
    OpenPhoto();
    // Gives the main camera time to settle on the photo's framing; the comparison in world units
    // only holds once it is at rest, which is asserted below.
    Seconds(1.2f);
    Canvas::ForceUpdateCanvases();
    Frames(1);
    Canvas& canvas = *Find("StepParent/CaptureImage")->GetComponent<Canvas>();
    RectTransform& frame = *Find("StepParent/CaptureImage/Frame")->GetComponent<RectTransform>();
    const Vector2 room = canvas.Size();
    ASSERT_GT(room.y, 0);
    const Vector2 centre = frame.AnchoredPosition();
    const Vector2 half = frame.SizeDelta() * 0.5f;
    // The frame's position is measured from the canvas centre, so its far edge is the offset plus
    // half its width: an offset of 20 and a half width of 300 reach 320, within the 540 of a
    // canvas 1080 wide.
    EXPECT_LE(std::abs(centre.x) + half.x, room.x / 2) << "inside the sides";
    EXPECT_LE(std::abs(centre.y) + half.y, room.y / 2) << "inside the top and bottom";
    // In world units through the main camera: the capture camera's view, corners just inside.
    const Camera& screen = *Camera::Main();
    ASSERT_TRUE(screen.Pose() == CameraFocus::Instance()->PoseOf(Focus::SCREEN_SHOT, false))
        << "at rest on the photo's framing";
    const Camera& lens = *play->CaptureCamera();
    // The orthographic size is half the height the camera sees, so twice that spread over the
    // canvas height gives world units per canvas unit: a size of 10 on a canvas 2000 high gives
    // 0.01.
    const float toWorld = 2 * screen.OrthographicSize() / room.y;
    const float height = 2 * lens.OrthographicSize() * CaptureImage::VIEWFINDER_SHARE;
    EXPECT_NEAR(frame.SizeDelta().y * toWorld, height, 0.01f * height);
    // The width follows from the height by the photo's own proportions, so the frame has the shape
    // of the picture whatever the shape of the screen.
    EXPECT_NEAR(frame.SizeDelta().x * toWorld, height * 720 / 980, 0.01f * height);
    // The middle of the canvas looks at the main camera's position, so adding the converted offset
    // gives the world point behind the frame's centre. It has to be where the capture camera
    // stands.
    const Vector3 seen =
        screen.GetTransform().Position() + Vector3(centre.x * toWorld, centre.y * toWorld, 0);
    EXPECT_NEAR(seen.x, lens.GetTransform().Position().x, 0.01f);
    EXPECT_NEAR(seen.y, lens.GetTransform().Position().y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ViewfinderTest,
                         ::testing::Values(ScreenCase{"Phone360x640", {360, 640}},
                                           ScreenCase{"Phone540x960", {540, 960}},
                                           ScreenCase{"Phone1080x1920", {1080, 1920}},
                                           ScreenCase{"TallPhone1080x2400", {1080, 2400}},
                                           ScreenCase{"Tablet1536x2048", {1536, 2048}}),
                         CaseNamed());

// The rule behind the rows: the current doll becomes `doll` + 1, and the unlock count becomes the
// larger of its old value and `doll` + 1. Doll 0 with 0 unlocked gives 1, while doll 3 with 6
// unlocked stays at 6.
struct ProgressionCase {
    const char* name;
    int doll;
    int unlockedBefore;
    int currentAfter;
    int unlockedAfter;
};

class CaptureProgressionTest : public CaptureImageTest,
                               public ::testing::WithParamInterface<ProgressionCase> {};

TEST_P(CaptureProgressionTest, APhotoFinishesTheDollAndUnlocksTheNext) {
    const ProgressionCase& c = GetParam();
    UserData::SetDollUnlocked(c.unlockedBefore);
    CaptureImage& step = OpenPhoto(c.doll);
    step.TakeScreenShot();
    Frames(3);
    EXPECT_EQ(UserData::CurrentDoll(), c.currentAfter);
    EXPECT_EQ(UserData::DollUnlocked(), c.unlockedAfter);
    EXPECT_TRUE(play->IsCompleteDoll());
    // The default of -1 matches no doll, so a value that was never saved fails the check, even for
    // doll 0.
    EXPECT_EQ(Prefs::GetInt(Configs::FINISHED_DOLL, -1), c.doll)
        << "the steps still saved are noted as the finished doll's";
}

INSTANTIATE_TEST_SUITE_P(Dolls, CaptureProgressionTest,
                         ::testing::Values(ProgressionCase{"FirstDoll", 0, 0, 1, 1},
                                           ProgressionCase{"DollThreeWithSixUnlocked", 3, 6, 4, 6},
                                           ProgressionCase{"ReplayOfDollTwo", 2, 5, 3, 5},
                                           ProgressionCase{"LastDollBringsTheRandomDoll", 7, 7, 8,
                                                           8}),
                         CaseNamed());

}  // namespace vb::test
