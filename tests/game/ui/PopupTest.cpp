/*
 * Tests the popups shown by the UI manager: their fade-in and hide, their answer to taps, and the
 * reuse of one instance per kind. A test shows a popup, lets time pass with Seconds() or Frames(),
 * and presses buttons by their path in the template. Most waits are 0.35 seconds, enough for one
 * fade to finish. Besides the popup's own state, the tests watch the shared input capture flag,
 * which holds the play while a popup is up.
 */
#include <fstream>

#include "engine/core/InputCapture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/AdsManager.h"
#include "game/ui/Popup.h"
#include "game/ui/popups/ConfirmPopup.h"
#include "game/ui/popups/OopsPopup.h"
#include "game/ui/popups/RatingPopup.h"
#include "game/ui/popups/SettingPopup.h"
#include "game/ui/popups/Star.h"
#include "tests/game/ui/ShellFixture.h"

namespace vb::test {

class PopupTest : public ShellFixture {
protected:
    static GameObject* Child(const Component& from, const std::string& path) {
        Transform* t = &from.GetTransform();
        size_t start = 0;
        // "Panel/BtnClose" is split at the slash and looked up one level at a time. A missing name
        // gives null instead of a failure, so the caller can report the path.
        while (t && start <= path.size()) {
            size_t slash = path.find('/', start);
            t = t->Find(path.substr(start, slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return t ? &t->GetGameObject() : nullptr;
    }
    // Calls the button directly, without a touch position, so a press arrives even while the popup
    // is fading or hiding. That leaves the popup's own guard as the thing under test. A failed
    // ASSERT here ends only this helper, not the test that called it.
    static void Press(const Component& popup, const std::string& path) {
        GameObject* object = Child(popup, path);
        ASSERT_TRUE(object) << path;
        object->GetComponent<Button>()->Press();
    }
    static float PanelScale(const Popup& popup) {
        return Child(popup, "Panel")->GetTransform().LocalScale().x;
    }
    static float MaskAlpha(const Popup& popup) {
        return Child(popup, "Mask")->GetComponent<Image>()->Alpha();
    }
    Transform& Parent() { return *ui->GetTransform().Find("Popups"); }

    // Built anew for each test, because the framework makes a fresh fixture object every time.
    UIManager* ui = &MakeUi();
};

// The states of one popup through show, taps and hide, frame by frame on the real clock.
TEST_F(PopupTest, StateTableThroughShowTapsAndHide) {
    ui->ShowSettingPopup();
    SettingPopup* popup = ui->GetSettingPopup();
    ASSERT_TRUE(popup);
    struct Row {
        const char* when;
        bool active, allowClick, shownFlag;
    };
    auto check = [&](const Row& row) {
        EXPECT_EQ(popup->GetGameObject().ActiveSelf(), row.active) << row.when;
        EXPECT_EQ(popup->IsAllowClick(), row.allowClick) << row.when;
        EXPECT_EQ(InputCapture::IsCaptured(), row.shownFlag) << row.when;
    };
    // No frame has run yet, so this is the state left by the show call itself: input is captured
    // at once, but taps are still locked.
    check({"showing, just opened", true, false, true});
    EXPECT_FLOAT_EQ(PanelScale(*popup), 1.5f);
    // If this tap counted, the popup would be hiding or gone by the next row instead of shown.
    Press(*popup, "Panel/BtnClose");  // a tap during the fade-in is ignored
    Seconds(0.35f);
    check({"shown", true, true, true});
    EXPECT_FLOAT_EQ(PanelScale(*popup), 1);
    EXPECT_NEAR(MaskAlpha(*popup), 0.7f, 1e-4f);
    Press(*popup, "Panel/BtnClose");
    // The popup stays active and keeps the input until the hide ends, while the lock on taps makes
    // the second half of a double tap harmless.
    check({"hiding after the first tap", true, false, true});
    Frames(2);
    Press(*popup, "Panel/BtnClose");  // the second tap of a double tap
    check({"still hiding after the second tap", true, false, true});
    Seconds(0.35f);
    // Taps are unlocked again although nothing is visible, and the input is free for the play.
    check({"hidden", false, true, false});
    EXPECT_FLOAT_EQ(PanelScale(*popup), 0);
    EXPECT_FLOAT_EQ(MaskAlpha(*popup), 0);
}

TEST_F(PopupTest, TheHideRunsOnTheRealClock) {
    ui->ShowSettingPopup();
    Seconds(0.35f);
    // Stops the game clock once the popup is fully shown. A hide measured in game time would never
    // end from here.
    Time::SetTimeScale(0);
    ui->GetSettingPopup()->OnClickHide();
    Seconds(0.35f);
    EXPECT_FALSE(ui->GetSettingPopup()->GetGameObject().ActiveSelf());
}

TEST_F(PopupTest, OpeningAgainReusesTheOneInstanceAndPutsItOnTop) {
    ui->ShowSettingPopup();
    SettingPopup* first = ui->GetSettingPopup();
    Seconds(0.35f);
    first->OnClickHide();
    Seconds(0.35f);
    ui->ShowConfirmPopup(
        "Sure?", [] {}, [] {});
    // With two popups below the parent, index 1 is the top one. Showing the settings again must
    // move them from 0 to 1 while the count stays at 2, which proves that no second copy was made.
    EXPECT_EQ(ui->GetConfirmPopup()->GetTransform().GetSiblingIndex(), 1);
    ui->ShowSettingPopup();
    EXPECT_EQ(ui->GetSettingPopup(), first);
    EXPECT_EQ(Parent().ChildCount(), 2);
    EXPECT_EQ(first->GetTransform().GetSiblingIndex(), 1);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
}

TEST_F(PopupTest, ClosingAPopupInsideAnotherClearsTheFlag) {
    ui->ShowSettingPopup();
    Seconds(0.35f);
    // A viewer inside the outer popup's panel, as the album's photo viewer is.
    auto tmpl = Resources::Load<Template>("Popups/OopsPopup");
    ASSERT_TRUE(tmpl);
    // Created straight from the template below the settings panel, so the UI manager doesn't know
    // it and its fade-in has to be started by hand.
    Popup* viewer = tmpl->Instantiate(&Child(*ui->GetSettingPopup(), "Panel")->GetTransform())
                        ->GetComponent<Popup>();
    viewer->OnFadeIn();
    Seconds(0.35f);
    viewer->OnClickHide();
    Seconds(0.35f);
    EXPECT_FALSE(viewer->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ui->GetSettingPopup()->GetGameObject().ActiveInHierarchy());
    // The flag is a single value and not a count of open popups, so the inner popup's hide clears
    // it even though the outer one is still active.
    EXPECT_FALSE(InputCapture::IsCaptured());
}

TEST_F(PopupTest, AMissingOrWrongTemplateIsLoggedAndShowsNothing) {
    TempDir content;
    // An empty content folder makes the first lookup fail. The file written below covers the other
    // failure: a template that loads but lacks the needed component on its root.
    Resources::SetRoot(content.Path());
    ui->ShowSettingPopup();
    EXPECT_TRUE(Logged("no popup template at Popups/SettingPopup"));
    std::filesystem::create_directories(content.Path() / "Popups");
    std::ofstream(content.Path() / "Popups/RatingPopup.json")
        << R"({"name": "RatingPopup", "components": []})";
    ui->ShowRatingPopup();
    EXPECT_TRUE(Logged("Popups/RatingPopup has no RatingPopup on its root"));
    // Counted a frame later, when nothing of the rejected template may remain below the parent.
    Frames(1);
    EXPECT_EQ(Parent().ChildCount(), 0);
    EXPECT_FALSE(InputCapture::IsCaptured());
    EXPECT_EQ(ui->GetSettingPopup(), nullptr);
    EXPECT_EQ(ui->GetRatingPopup(), nullptr);
}

TEST_F(PopupTest, ConfirmShowsOnlyTheButtonsOfTheActionsGiven) {
    struct Case {
        bool accept, decline;
    };
    for (Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        // An empty function stands for an action not offered, which hides its button. The lambda
        // is wrapped in std::function because a bare lambda and nullptr have no common type for
        // the conditional.
        ui->ShowConfirmPopup("Question?", c.accept ? std::function<void()>([] {}) : nullptr,
                             c.decline ? std::function<void()>([] {}) : nullptr, "OK", "LATER");
        ConfirmPopup* popup = ui->GetConfirmPopup();
        EXPECT_EQ(Child(*popup, "Panel/BtnYes")->ActiveSelf(), c.accept);
        EXPECT_EQ(Child(*popup, "Panel/BtnNo")->ActiveSelf(), c.decline);
        EXPECT_EQ(Child(*popup, "Panel/Question")->GetComponent<Text>()->GetText(), "Question?");
        EXPECT_EQ(Child(*popup, "Panel/BtnYes/Caption")->GetComponent<Text>()->GetText(), "OK");
        EXPECT_EQ(Child(*popup, "Panel/BtnNo/Caption")->GetComponent<Text>()->GetText(), "LATER");
        Seconds(0.35f);
    }
}

TEST_F(PopupTest, ConfirmRunsItsActionOnceAndBeforeTheHide) {
    int accepted = 0, declined = 0;
    bool openWhenRun = false;
    ui->ShowConfirmPopup(
        "Continue?",
        [&] {
            ++accepted;
            // Taps are locked as soon as a hide begins, so reading true here shows that the action
            // ran first.
            openWhenRun = ui->GetConfirmPopup()->IsAllowClick();
        },
        [&] { ++declined; });
    Seconds(0.35f);
    ConfirmPopup* popup = ui->GetConfirmPopup();
    // Three presses with no frame between them: the first must lock out both a repeated Yes and a
    // late No.
    Press(*popup, "Panel/BtnYes");
    Press(*popup, "Panel/BtnYes");
    Press(*popup, "Panel/BtnNo");
    Seconds(0.35f);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(declined, 0);
    EXPECT_TRUE(openWhenRun);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    // No captions were passed this time, so the button shows its default.
    EXPECT_EQ(Child(*popup, "Panel/BtnYes/Caption")->GetComponent<Text>()->GetText(), "YES");
}

// A quick answer: the first tap lands while the popup still fades in, the second is the other
// half of a double tap.
TEST_F(PopupTest, ConfirmTakesTheFirstTapDuringItsFadeInAndRunsTheActionOnce) {
    // Both turns use the same popup, so the second also shows that an answer given early leaves no
    // lock behind for the next opening.
    for (const char* button : {"Panel/BtnYes", "Panel/BtnNo"}) {
        SCOPED_TRACE(button);
        int accepted = 0, declined = 0;
        ui->ShowConfirmPopup(
            "Go home?", [&] { ++accepted; }, [&] { ++declined; });
        ConfirmPopup* popup = ui->GetConfirmPopup();
        Frames(3);
        ASSERT_FALSE(popup->IsAllowClick()) << "still fading in";
        Press(*popup, button);
        Frames(1);
        Press(*popup, button);
        // Twice the usual wait, leaving room for the rest of the fade-in and the hide after it.
        Seconds(0.7f);
        // The sum catches a double run as well as a lost tap; the next check tells whether the
        // right action ran.
        EXPECT_EQ(accepted + declined, 1);
        EXPECT_EQ(accepted, std::string(button) == "Panel/BtnYes" ? 1 : 0);
        EXPECT_FALSE(popup->GetGameObject().ActiveSelf()) << "the answer closes it";
        EXPECT_FALSE(InputCapture::IsCaptured());
        EXPECT_TRUE(popup->IsAllowClick());
    }
    // Opened again, it shows whole: nothing of the cut-short fade-in lingers.
    ui->ShowConfirmPopup(
        "Again?", [] {}, [] {});
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(PanelScale(*ui->GetConfirmPopup()), 1);
    EXPECT_TRUE(ui->GetConfirmPopup()->GetGameObject().ActiveSelf());
}

class RatingTest : public PopupTest {
protected:
    // Reads the stars in list order, so entry 0 is Star1 and a press on Star3 should give three
    // true values followed by two false.
    std::vector<bool> Lit() {
        std::vector<bool> lit;
        for (const Ref<Star>& star : ui->GetRatingPopup()->ListStars())
            lit.push_back(star->IsLit());
        return lit;
    }
};

TEST_F(RatingTest, OpensUnlitAndAStarLightsUpToItselfAndCloses) {
    ui->ShowRatingPopup();
    EXPECT_EQ(Lit(), std::vector<bool>(5, false));
    Seconds(0.35f);
    RatingPopup* popup = ui->GetRatingPopup();
    Press(*popup, "Panel/Stars/Star3");
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
    Star* third = ui->GetRatingPopup()->ListStars()[2].Get();
    // The sprite is recognised by its source x, which is compared with the id of the full star.
    // This checks the picture shown and not just the star's own flag.
    EXPECT_EQ(Child(*popup, "Panel/Stars/Star3")->GetComponent<Image>()->GetSprite().source.x,
              SpriteId("Sprites/UI/StarFull"));
    EXPECT_TRUE(third->IsLit());
    Seconds(0.35f);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    // Three stars close the popup without opening the store; only the fifth star is shown to do
    // that.
    EXPECT_TRUE(device->openedUrls.empty());
}

TEST_F(RatingTest, TheFifthStarOpensTheStoreAndSkipsTheResumeAd) {
    // The ads manager must exist before the press, since the popup's effect on it is read at the
    // end.
    AdsManager& ads = GameObject::Create("AdsManager").AddComponent<AdsManager>();
    ui->ShowRatingPopup();
    Seconds(0.35f);
    Press(*ui->GetRatingPopup(), "Panel/Stars/Star5");
    EXPECT_EQ(Lit(), std::vector<bool>(5, true));
    // Comparing the whole list also proves that the store was opened exactly once.
    EXPECT_EQ(device->openedUrls,
              (std::vector<std::string>{"market://details?id=com.corvamint.velvetbloom"}));
    EXPECT_TRUE(ads._isRating);
}

}  // namespace vb::test
