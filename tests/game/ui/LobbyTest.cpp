/*
 * Builds the lobby view from its template on top of chosen save values and checks the doll
 * carousel and the play button. Each test first calls Open, which stores the unlocked and current
 * doll before the view starts, then moves through the carousel by button or by OnClickNavigate.
 * The index being previewed and the current doll in UserData are separate: browsing changes the
 * first, and starting a doll changes the second. Play therefore has several outcomes: resume the
 * current doll, ask before dropping its progress, or refuse a locked one with a toast.
 */
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UserData.h"
#include "game/doll/DollController.h"
#include "game/ui/Lobby.h"
#include "game/ui/popups/ConfirmPopup.h"
#include "support/CaseName.h"
#include "tests/game/ui/ShellFixture.h"

namespace vb::test {

// The lobby view from content over the real lobby dolls, with the popup canvas beside it.
class LobbyTest : public ShellFixture {
protected:
    // The save values are written before the view is instantiated, so its start already sees them.
    // The frame at the end lets that start run; until then the tests have no previews to look at.
    void Open(int unlocked, int current) {
        UserData::SetDollUnlocked(unlocked);
        UserData::SetCurrentDoll(current);
        auto tmpl = Resources::Load<Template>("Views/LobbyView");
        ASSERT_TRUE(tmpl);
        lobby = tmpl->Instantiate()->GetComponent<Lobby>();
        ASSERT_TRUE(lobby);
        Frames(1);
    }
    // The name must exist under LobbyCanvas, since the result of Find is used without a check.
    GameObject& Element(const std::string& name) const {
        return lobby->GetTransform().Find("LobbyCanvas")->Find(name)->GetGameObject();
    }
    void Press(const std::string& name) { Element(name).GetComponent<Button>()->Press(); }
    // Call it only for a doll that is built: an index past the list throws, and an entry out of
    // sight is empty.
    DollController& Preview(int i) const { return *lobby->ListPreview().at(i); }
    // A doll counts as locked when it has both marks, the lock tint on its body and nothing worn
    // in the eyes slot.
    bool Locked(int i) const {
        return Preview(i).BodyRenderer()->GetColor() == DollController::LOCK_TINT &&
               !Preview(i).GetCurrentItem(static_cast<int>(Configs::WEARABLE_SLOT::EYES));
    }
    // Gives null both when no confirm popup has been made yet and when it exists but is hidden, so
    // callers can use it as a plain yes or no.
    ConfirmPopup* OpenConfirm() const {
        ConfirmPopup* popup = ui->GetConfirmPopup();
        return popup && popup->GetGameObject().ActiveSelf() ? popup : nullptr;
    }
    // The first wait lets the popup finish fading in before the tap, and the second lets its hide
    // finish before the caller looks at the result.
    void Answer(const char* button) {
        Seconds(0.35f);
        ConfirmPopup* popup = OpenConfirm();
        ASSERT_TRUE(popup);
        popup->GetTransform()
            .Find("Panel")
            ->Find(button)
            ->GetGameObject()
            .GetComponent<Button>()
            ->Press();
        Seconds(0.35f);
    }
    bool PlayInteractable() const {
        return Element("BtnPlay").GetComponent<Button>()->Interactable();
    }

    UserData& data = *UserData::Instance();
    UIManager* ui = &MakeUi();
    // Stays null until Open has run.
    Lobby* lobby = nullptr;
};

TEST_F(LobbyTest, ANewPlayerSeesDollZeroInTheMiddleAndTwoSilhouettesToTheRight) {
    Open(0, 0);
    ASSERT_EQ(lobby->ListPreview().size(), 8u);
    EXPECT_EQ(lobby->PreviewIndex(), 0);
    struct Expect {
        bool active;
        float x, scale;
        bool locked;
    };
    // Each step away from the middle adds 3.1 to x and takes 0.15 off the scale: doll 2 stands at
    // 6.2 with 0.55 - 0.30 = 0.25. The two inactive rows continue the series, but their numbers
    // are not compared, as those dolls are not built.
    const Expect table[] = {{true, 0, 0.55f, false},
                            {true, 3.1f, 0.40f, true},
                            {true, 6.2f, 0.25f, true},
                            {false, 9.3f, 0.10f, true},
                            {false, 12.4f, -0.05f, true}};
    for (int i = 0; i < 5; ++i) {
        if (!table[i].active) {
            EXPECT_FALSE(lobby->ListPreview()[i]) << i << " is out of sight: not built";
            continue;
        }
        Transform& t = Preview(i).GetTransform();
        EXPECT_EQ(t.GetGameObject().ActiveSelf(), table[i].active) << i;
        EXPECT_NEAR(t.LocalPosition().x, table[i].x, 1e-4f) << i;
        EXPECT_NEAR(t.LocalPosition().y, 0.6f * static_cast<float>(i), 1e-4f) << "further back";
        EXPECT_NEAR(t.LocalScale().x, table[i].scale, 1e-4f) << i;
        EXPECT_EQ(Locked(i), table[i].locked) << i;
    }
    EXPECT_FALSE(Element("BtnPrev").ActiveSelf());
    EXPECT_TRUE(Element("BtnNext").ActiveSelf());
}

TEST_F(LobbyTest, OnlyTheDollsInSightAreBuiltAndHidingTheLobbyLetsThemGo) {
    Open(3, 3);
    // Lists the indices whose entry holds a doll. The list keeps its full length, with empty
    // entries for dolls that are not built.
    auto built = [this] {
        std::vector<int> indices;
        for (int i = 0; i < static_cast<int>(lobby->ListPreview().size()); ++i)
            if (lobby->ListPreview()[i]) indices.push_back(i);
        return indices;
    };
    // Two dolls on either side of the current one: 3 - 2 = 1 up to 3 + 2 = 5.
    EXPECT_EQ(built(), (std::vector<int>{1, 2, 3, 4, 5}));
    lobby->OnClickNavigate(1);
    // The preview is now 4, which reaches from 2 to 6. Doll 6 is added, while doll 1 is kept but
    // switched off.
    EXPECT_EQ(built(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(Preview(1).GetGameObject().ActiveSelf()) << "out of reach again";
    EXPECT_NEAR(Preview(6).GetTransform().LocalPosition().x, 6.2f, 1e-4f)
        << "a doll coming into reach stands at the edge at once";
    EXPECT_NEAR(Preview(6).GetTransform().LocalScale().x, 0.25f, 1e-4f);

    // Kept apart from the list, which empties at once, so the test can still see the doll itself
    // go.
    Ref<DollController> shown = lobby->ListPreview()[4];
    lobby->GetGameObject().SetActive(false);  // play starts
    EXPECT_TRUE(lobby->ListPreview().empty());
    Frames(1);
    EXPECT_FALSE(shown) << "the previews are destroyed";
    lobby->GetGameObject().SetActive(true);
    Frames(1);
    // Browsing had moved the preview to 4, but the rebuild centres on the stored current doll 3,
    // which gives 1 to 5 again and not 2 to 6.
    EXPECT_EQ(built(), (std::vector<int>{1, 2, 3, 4, 5})) << "built again around the current doll";
    EXPECT_TRUE(Preview(3).GetGameObject().ActiveSelf());
}

TEST_F(LobbyTest, TheArrowsStopAtBothEndsAndTheCarouselGlides) {
    Open(0, 0);
    Press("BtnNext");
    EXPECT_EQ(lobby->PreviewIndex(), 1);
    // A quarter of a second in, the doll must be strictly between its old place and the middle;
    // after 0.55 s in all it must have arrived.
    Seconds(0.25f);
    const float halfway = Preview(1).GetTransform().LocalPosition().x;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 3.1f);
    Seconds(0.3f);
    EXPECT_NEAR(Preview(1).GetTransform().LocalPosition().x, 0, 1e-4f);
    EXPECT_NEAR(Preview(1).GetTransform().LocalScale().x, 0.55f, 1e-4f);
    EXPECT_TRUE(Element("BtnPrev").ActiveSelf());
    lobby->OnClickNavigate(-1);
    lobby->OnClickNavigate(-1);  // past the left end: the index stays
    EXPECT_EQ(lobby->PreviewIndex(), 0);
    EXPECT_FALSE(Element("BtnPrev").ActiveSelf());
    // Ten steps from 0 are more than the eight entries allow, so the index has to stop at 7.
    for (int i = 0; i < 10; ++i) lobby->OnClickNavigate(1);
    EXPECT_EQ(lobby->PreviewIndex(), 7);
    EXPECT_FALSE(Element("BtnNext").ActiveSelf());
    EXPECT_TRUE(Element("BtnPrev").ActiveSelf());
}

TEST_F(LobbyTest, PlayOnTheCurrentDollResumesWithItsProgress) {
    Open(1, 1);
    // Leaves one saved entry, so the size of the list shows later whether the progress was kept or
    // dropped.
    data.SavePlayData({2, 1}, 0);
    Press("BtnPlay");
    EXPECT_FALSE(OpenConfirm());
    EXPECT_EQ(UserData::CurrentDoll(), 1);
    EXPECT_TRUE(Logged("===================> load doll index 1"));
    EXPECT_EQ(data.ListPlayData().size(), 1u);
    EXPECT_FALSE(PlayInteractable());  // a doll cannot be started twice
}

TEST_F(LobbyTest, PlayOnAnotherUnlockedDollAsksAndYesRestartsIt) {
    Open(1, 1);
    data.SavePlayData({2, 1}, 0);
    // Any value other than zero would do: it makes the reset after the answer visible.
    UserData::SetLatestStep(4);
    // Moves the preview to doll 0, which is unlocked but not current, the case in which Play has
    // to ask.
    lobby->OnClickNavigate(-1);
    Press("BtnPlay");
    ASSERT_TRUE(OpenConfirm());
    EXPECT_EQ(OpenConfirm()
                  ->GetTransform()
                  .Find("Panel")
                  ->Find("Question")
                  ->GetGameObject()
                  .GetComponent<Text>()
                  ->GetText(),
              "Continue will discard your current progression!");
    Answer("BtnYes");
    EXPECT_EQ(UserData::CurrentDoll(), 0);
    EXPECT_TRUE(data.ListPlayData().empty());
    EXPECT_EQ(UserData::LatestStep(), 0);
    EXPECT_FALSE(PlayInteractable());
}

TEST_F(LobbyTest, NoKeepsEverything) {
    Open(1, 1);
    data.SavePlayData({2, 1}, 0);
    // Only the preview moves to doll 0, so the current doll must still be 1 after the refusal.
    lobby->OnClickNavigate(-1);
    Press("BtnPlay");
    Answer("BtnNo");
    EXPECT_EQ(UserData::CurrentDoll(), 1);
    EXPECT_EQ(data.ListPlayData().size(), 1u);
    // Play was not used up by the refusal, unlike after a real start, where the button is switched
    // off.
    EXPECT_TRUE(PlayInteractable());
    EXPECT_FALSE(Logged("load doll index"));
}

TEST_F(LobbyTest, ALockedDollAnswersWithTheToastOnly) {
    Open(0, 0);
    // With 0 as the highest unlocked doll, doll 1 is the first locked one.
    lobby->OnClickNavigate(1);
    Press("BtnPlay");
    EXPECT_EQ(ui->ShownToasts(), std::vector<std::string>{"Finish previous doll to unlock!"});
    EXPECT_FALSE(OpenConfirm());
    EXPECT_EQ(UserData::CurrentDoll(), 0);
    EXPECT_TRUE(PlayInteractable());
}

// The stored index goes in as it is, and current is the index expected after the lobby has opened.
struct SavedDollCase {
    const char* name;
    int unlocked, stored, current;
};

// GoogleTest finds this by the argument's namespace and prints the case's name when a test fails.
// It must stay in the namespace of the struct.
void PrintTo(const SavedDollCase& c, std::ostream* out) {
    *out << c.name;
}

class SavedDollTest : public LobbyTest, public ::testing::WithParamInterface<SavedDollCase> {};

TEST_P(SavedDollTest, IsClampedOntoAPlayableDollThatResumesWithoutAsking) {
    Open(GetParam().unlocked, GetParam().stored);
    EXPECT_EQ(UserData::CurrentDoll(), GetParam().current);
    EXPECT_EQ(lobby->PreviewIndex(), GetParam().current);
    // The random entry comes after the content dolls and wears the lock tint even when it can be
    // played, so Locked does not apply to it.
    if (GetParam().current < Lobby::CONTENT_DOLLS) {
        EXPECT_FALSE(Locked(GetParam().current));
    }
    data.SavePlayData({2, 1}, 0);
    Press("BtnPlay");
    EXPECT_FALSE(OpenConfirm()) << "the current doll resumes";
    EXPECT_TRUE(ui->ShownToasts().empty());
    EXPECT_EQ(data.ListPlayData().size(), 1u);
}

// An index past the end falls back to the last playable entry: 2 when 2 is unlocked, but 8 when 7
// is, because the random doll has then joined the list. A negative index becomes 0, however many
// dolls are unlocked.
INSTANTIATE_TEST_SUITE_P(Cases, SavedDollTest,
                         ::testing::Values(SavedDollCase{"PastTheEnd", 2, 9999, 2},
                                           SavedDollCase{"PastTheEndWithRandom", 7, 9999, 8},
                                           SavedDollCase{"Negative", 0, -1, 0},
                                           SavedDollCase{"NegativeLater", 3, -1, 0}),
                         CaseNamed());

TEST_F(LobbyTest, TheRandomDollJoinsOnceTheSeventhDollIsUnlocked) {
    Open(6, 6);
    EXPECT_EQ(lobby->ListPreview().size(), 8u);
    // Hiding and showing the same lobby rebuilds its list, so the new unlock is picked up without
    // a second instance.
    lobby->GetGameObject().SetActive(false);
    UserData::SetDollUnlocked(8);
    UserData::SetCurrentDoll(8);
    lobby->GetGameObject().SetActive(true);
    Frames(1);
    ASSERT_EQ(lobby->ListPreview().size(), 9u);
    EXPECT_EQ(lobby->PreviewIndex(), 8);
    EXPECT_FALSE(Element("BtnNext").ActiveSelf());
    EXPECT_EQ(Preview(8).BodyRenderer()->GetColor(), DollController::LOCK_TINT);
    // Resuming the random doll starts one of the eight content dolls.
    Press("BtnPlay");
    EXPECT_FALSE(OpenConfirm());
    // The pick is not seeded here, so only its range can be checked.
    EXPECT_GE(UserData::CurrentDoll(), 0);
    EXPECT_LE(UserData::CurrentDoll(), 7);
}

TEST_F(LobbyTest, TheRandomDollOfAnotherDollAsksFirstAndNeverPicksTheCurrentDoll) {
    Open(7, 3);
    // One jump of five, 3 + 5 = 8, lands on the random entry.
    lobby->OnClickNavigate(5);
    EXPECT_EQ(lobby->PreviewIndex(), 8);
    Press("BtnPlay");
    EXPECT_TRUE(OpenConfirm());
    std::vector<int> seen(8, 0);
    for (int run = 0; run < 400; ++run) {
        // A fixed seed for each run makes the 400 draws the same every time, so the counts below
        // cannot pass or fail by luck.
        Random::Seed(run);
        // Each draw replaces the current doll, so 3 is put back for the next draw to exclude.
        UserData::SetCurrentDoll(3);
        lobby->LoadRandomDoll();
        // at() throws for an index outside 0 to 7, so a pick of the random entry itself would fail
        // the test.
        ++seen.at(UserData::CurrentDoll());
    }
    // The current doll must never come up, while each of the other seven must come up at least
    // once.
    EXPECT_EQ(seen[3], 0);
    for (int k = 0; k < 8; ++k)
        if (k != 3) {
            EXPECT_GT(seen[k], 0) << k;
        }
    EXPECT_TRUE(Logged("==============> 0, 1, 2, 4, 5, 6, 7"));
}

}  // namespace vb::test
