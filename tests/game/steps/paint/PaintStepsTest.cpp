/*
 * Runs the gel, nose and cheek painting steps with a simulated finger and brush, and checks when a
 * step counts as painted, what it shows on the way and when the saved step moves on. The shared
 * fixture supplies the strokes: a drag presses once, stays down across the points and ends in a
 * separate lift, because coverage is judged when the finger goes up. The finishing rule is tested
 * on generated templates with known point counts; the other tests use the real steps. The cheek
 * tests add the catalog, since a blush has to be chosen before the brush appears.
 */
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/Template.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/doll/DollController.h"
#include "game/doll/ItemWearable.h"
#include "game/doll/ItemWearableSO.h"
#include "game/play/NavigationButton.h"
#include "game/services/SFXManager.h"
#include "game/steps/dressup/Catalog.h"
#include "game/steps/dressup/ItemCatalog.h"
#include "game/steps/paint/CheekPaint.h"
#include "game/steps/paint/FacialGelPaint.h"
#include "game/steps/paint/NosePaint.h"
#include "game/steps/paint/ReveseMaskTexture.h"
#include "support/CaseName.h"
#include "tests/game/steps/care/CareStepsFixture.h"

namespace vb::test {

namespace {
struct CoverCase {
    const char* name;
    const char* step;  // FacialGelPaint or NosePaint
    int points;
    int touched;
    bool finishes;
};
}  // namespace

// Doll 0 on one of her painting steps; the finger drags the brush over the check points.
class PaintStepsTest : public CareStepsTest {
protected:
    static int Count(const std::string& event) {
        int n = 0;
        for (const std::string& name : Events()) n += name == event;
        return n;
    }
    // Moves the held finger onto each armed point in turn until the brush has reached it; the
    // number of points touched by then.
    int PaintOver(const std::vector<FocusPoint*>& points) {
        // The finger is left down on return, so a caller can check the state before the release
        // and must call Lift to end the stroke.
        for (FocusPoint* point : points) {
            if (!point->IsActive()) continue;  // the brush passed over it on its way
            const Vector2 finger = Screen(point->GetTransform().Position());
            if (!Input::IsPointerHeld()) {
                PressAt(finger);
            } else {
                Input::PointerMove(finger);
            }
            // The brush may need several frames to catch up with the finger. The cap of 120 frames
            // a point keeps an unreachable point from hanging the test; it then stays active and
            // lowers the returned count.
            for (int f = 0; f < 120 && point->IsActive(); ++f) Frames(1);
        }
        int touched = 0;
        for (FocusPoint* point : points) touched += !point->IsActive();
        return touched;
    }
    static std::vector<FocusPoint*> Points(GameObject& step) {
        std::vector<FocusPoint*> points;
        Transform& group = Child(step, "Points")->GetTransform();
        for (int i = 0; i < group.ChildCount(); ++i)
            points.push_back(group.GetChild(i)->GetGameObject().GetComponent<FocusPoint>());
        return points;
    }
    void Lift() {
        LiftAt(Input::PointerPosition());
        Frames(1);
    }
    // The frame between press and lift lets the step see the finger down before it sees it go up.
    void Tap(Vector2 at) {
        PressAt(at);
        Frames(1);
        LiftAt(at);
        Frames(1);
    }
    // A step template of `type` with `points` check points and nothing else.
    static std::shared_ptr<const Template> Bare(const std::string& type, int points) {
        // The point count is part of the name, so cases with different counts get separate files:
        // NosePaint with 5 points becomes Steps/Care/BareNosePaint5. The folder must already exist
        // in the content copy, because a file stream creates none.
        const std::string name = "Steps/Care/Bare" + type + std::to_string(points);
        std::ofstream out(ContentCopy() / (name + ".json"));
        out << R"({"name": "Bare", "components": [{"type": ")" << type
            << R"(", "fields": {"_checkPoint": [)";
        // The list refers to the children by name, P0 onward, so this loop and the one that writes
        // the children must agree on names and count. The comma goes before each entry but the
        // first, which keeps the JSON valid for a single point too.
        for (int i = 0; i < points; ++i)
            out << (i ? ", " : "") << R"({"object": "P)" << i << R"(", "component": "FocusPoint"})";
        out << R"(]}}], "children": [)";
        for (int i = 0; i < points; ++i)
            out << (i ? ", " : "") << R"({"name": "P)" << i
                << R"(", "components": [{"type": "FocusPoint", "fields": {"_controller": "."}}]})";
        out << "]}";
        // Closing flushes the text to disk; loading before that could read a cut-off file.
        out.close();
        return Resources::Load<Template>(name);
    }
};

class PaintCoverTest : public PaintStepsTest, public ::testing::WithParamInterface<CoverCase> {};

// A lift finishes the step when the touched points reach the total minus two. With 5 points, 2
// touched is too few and 3 is enough; with 1 point the threshold is below zero, so a lift with
// nothing touched finishes.
TEST_P(PaintCoverTest, ALiftedFingerFinishesOnlyWithAllButTwoPointsTouched) {
    const CoverCase c = GetParam();
    const int at = SequenceIndex("FaceCream");
    // FaceCream is the open step, so the index checked at the end counts from it, whichever
    // painter the case adds.
    Open(at);
    auto tmpl = Bare(c.step, c.points);
    ASSERT_TRUE(tmpl);
    GameObject* step = tmpl->Instantiate();
    IStep* paint = nullptr;
    for (const auto& component : step->Components())
        if (!paint) paint = dynamic_cast<IStep*>(component.get());
    ASSERT_NE(paint, nullptr);
    // Touches are reported straight to the step, with no brush, so their number is exact wherever
    // the points lie.
    for (int i = 0; i < c.touched; ++i)
        paint->OnTriggerFocus(*Child(*step, "P" + std::to_string(i))->GetComponent<FocusPoint>());
    Tap(Screen(Vector3(0, 2, 0)));
    // The nose moves on only after its fade, so the wait runs 0.1 seconds past it; the gel cases
    // simply wait as long.
    Seconds(NosePaint::FADE_TIME + 0.1f);
    const std::string event =
        c.step == std::string("NosePaint") ? "completed_nose" : "completed_gel";
    EXPECT_EQ(UserData::CurrentStep(), c.finishes ? at + 1 : at);
    EXPECT_EQ(Count(event), c.finishes ? 1 : 0);
    EXPECT_EQ(CountLogged("Trigger focus"), c.touched);
}

INSTANTIATE_TEST_SUITE_P(
    Points, PaintCoverTest,
    ::testing::Values(CoverCase{"GelFiveTwoTouched", "FacialGelPaint", 5, 2, false},
                      CoverCase{"GelFiveThreeTouched", "FacialGelPaint", 5, 3, true},
                      CoverCase{"NoseOnePointNoneTouched", "NosePaint", 1, 0, true},
                      CoverCase{"NoseFiveTwoTouched", "NosePaint", 5, 2, false}),
    CaseNamed());

TEST_F(PaintStepsTest, TheGelIsPaintedAndFinishedOnAFirstVisitAndOnARevisit) {
    const int at = SequenceIndex("FacialGelPaint");
    // In the first pass this step is the furthest one reached; in the second the player has been
    // three steps further and comes back.
    for (int latest : {at, at + 3}) {
        SCOPED_TRACE(latest);
        UserData::SetLatestStep(latest);
        UserData::SetCurrentStep(at);
        Load(0);
        Seconds(1.5f);
        GameObject& step = Step();
        ASSERT_EQ(step.Name(), "FacialGelPaint");
        auto* gel = step.GetComponent<FacialGelPaint>();
        EXPECT_TRUE(gel->IsTouchEnabled());
        EXPECT_NE(step.GetComponent<ReveseMaskTexture>()->Art(), nullptr);
        const auto points = Points(step);
        EXPECT_EQ(PaintOver(points), static_cast<int>(points.size()));
        EXPECT_EQ(UserData::CurrentStep(), at) << "the finger is still down";
        // Both passes run in one test, so the event is counted relative to what was there before
        // this lift.
        const int before = Count("completed_gel");
        Lift();
        EXPECT_EQ(UserData::CurrentStep(), at + 1);
        EXPECT_EQ(Count("completed_gel"), before + 1);
    }
}

TEST_F(PaintStepsTest, TheNoseDriesForASecondAndIgnoresTapsMeanwhile) {
    AssetLoaders::Register("audio", {".wav"}, [](const std::filesystem::path& file) {
        return AssetLoaders::Result{AudioClip::Load(file.string()), {}};
    });
    // Undoes the registration on each way out, including the early return of a failed ASSERT, so
    // the loader does not carry over into later tests.
    struct Unregister {
        ~Unregister() { AssetLoaders::Unregister("audio"); }
    } unregister;
    SFXManager* sound = Resources::Load<Template>("Prefabs/Managers/SFXManager")
                            ->Instantiate()
                            ->GetComponent<SFXManager>();
    const int at = SequenceIndex("NosePaint");
    GameObject& step = Open(at);
    ASSERT_EQ(step.Name(), "NosePaint");
    auto* nose = step.GetComponent<NosePaint>();
    auto* outline = Child(step, "OutLine")->GetComponent<SpriteRenderer>();
    const float pulse = outline->GetColor().a;
    Seconds(0.5f);
    EXPECT_NE(outline->GetColor().a, pulse) << "the outline pulses";
    PaintOver(Points(step));
    EXPECT_TRUE(sound->IsPlaying()) << "the paint sound plays while painting";
    Lift();
    EXPECT_FALSE(nose->IsTouchEnabled());
    EXPECT_FALSE(Child(step, "Brush")->ActiveSelf());
    EXPECT_FALSE(sound->IsPlaying());
    auto* dry = Child(step, "DryLayer")->GetComponent<SpriteRenderer>();
    // Halfway through the one-second fade the alpha should be near 0.5; the wide bounds leave room
    // for the frames already run.
    Seconds(0.5f);
    EXPECT_GT(dry->GetColor().a, 0.2f);
    EXPECT_LT(dry->GetColor().a, 0.8f);
    PressAt(Screen(Points(step)[0]->GetTransform().Position()));
    Frames(3);
    EXPECT_FALSE(sound->IsPlaying()) << "no paint sound while drying";
    Lift();
    EXPECT_EQ(UserData::CurrentStep(), at);
    // 0.5 and 0.6 seconds make 1.1, with the frames between on top, just past the second needed to
    // dry. The single completed_nose event shows that the extra press and lift did not finish the
    // step twice.
    Seconds(0.6f);
    EXPECT_EQ(UserData::CurrentStep(), at + 1);
    EXPECT_EQ(Count("completed_nose"), 1);
}

// Doll 0 on her cheek step, the catalog open.
class CheekPaintTest : public PaintStepsTest {
protected:
    void SetUp() override {
        // Blush waits for the cheek to be painted only in the play scene.
        RestartInPlayScene();
        index_ = SequenceIndex("CheekPaint");
        ASSERT_GE(index_, 0);
        GameObject& step = Open(index_);
        ASSERT_EQ(step.Name(), "CheekPaint");
        cheek_ = step.GetComponent<CheekPaint>();
        ASSERT_NE(cheek_, nullptr);
    }
    GameObject& StepObject() const { return cheek_->GetGameObject(); }
    // Puts the brush itself on the point, as a stroke over it would.
    void TouchWithBrush(FocusPoint& point) {
        // Moving the brush directly leaves out the finger, so points can be touched one at a time
        // without a lift that would have the coverage judged.
        Child(StepObject(), "Brush")->GetTransform().SetPosition(point.GetTransform().Position());
        Frames(2);
    }
    ItemWearable* Blush() const { return play->CurrentDoll()->GetCurrentItem(0); }
    void Choose(int cell) {
        TheCatalog().Cell(cell)->OnClickItem();
        Frames(1);
    }
    Vector2 OnCell(int cell) const {
        auto bounds = RectTransform::Of(TheCatalog().Cell(cell)->GetGameObject()).ScreenBounds();
        // ASSERT cannot be used in a function that returns a value, so a cell without bounds
        // records a failure and yields the default vector.
        EXPECT_TRUE(bounds.has_value());
        return bounds ? bounds->Center() : Vector2();
    }
    Vector3 BrushAt() const { return Child(StepObject(), "Brush")->GetTransform().Position(); }

    int index_ = -1;
    CheekPaint* cheek_ = nullptr;
};

TEST_F(CheekPaintTest, PaintingTheChosenBlushShowsItOnTheDollNowLaterAndAfterARestart) {
    EXPECT_FALSE(cheek_->IsTouchEnabled()) << "waiting for a blush";
    EXPECT_FALSE(Child(StepObject(), "Brush")->ActiveSelf());
    Choose(0);
    ASSERT_NE(Blush(), nullptr);
    EXPECT_FALSE(Blush()->GetGameObject().ActiveSelf()) << "the cheek is not painted yet";
    EXPECT_TRUE(cheek_->IsTouchEnabled());
    EXPECT_TRUE(Child(StepObject(), "Brush")->ActiveSelf());
    EXPECT_TRUE(Child(StepObject(), "Layer")->ActiveSelf());
    EXPECT_FALSE(Next().IsEnabled());
    // The step moves to where the blush will sit: the doll's slot position plus the item's own
    // offset. The tolerance allows for rounding in the float sums.
    const Vector3 slot = play->CurrentDoll()->GetSlotParent(0)->GetTransform().Position();
    const Vector3 placed = slot + TheCatalog().Cell(0)->Data()->Position();
    EXPECT_NEAR(StepObject().GetTransform().Position().x, placed.x, 1e-4f);
    EXPECT_NEAR(StepObject().GetTransform().Position().y, placed.y, 1e-4f);
    const auto points = Points(StepObject());
    EXPECT_EQ(PaintOver(points), static_cast<int>(points.size()));
    // Touching all the points is not enough by itself; the lift completes the paint, swaps layer
    // and brush for the blush and unlocks the Next button.
    Lift();
    EXPECT_TRUE(cheek_->IsComplete());
    EXPECT_TRUE(Blush()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Child(StepObject(), "Layer")->ActiveSelf());
    EXPECT_FALSE(Child(StepObject(), "Brush")->ActiveSelf());
    EXPECT_TRUE(Next().IsEnabled());
    EXPECT_TRUE(play->IsPainCheek());
    EXPECT_EQ(UserData::CurrentStep(), index_) << "the player moves on by hand";

    PressNext();  // into dress-up: the completion screen first
    FinishStep();
    EXPECT_EQ(UserData::CurrentStep(), index_ + 1);
    FinishStep();
    EXPECT_EQ(UserData::CurrentStep(), index_ + 2);
    ASSERT_NE(Blush(), nullptr);
    EXPECT_TRUE(Blush()->GetGameObject().ActiveSelf()) << "two steps later";

    RestartInPlayScene();
    UserData::Instance();
    Load(0);
    ASSERT_NE(Blush(), nullptr);
    EXPECT_TRUE(Blush()->GetGameObject().ActiveSelf()) << "after a restart";
}

TEST_F(CheekPaintTest, ASecondBlushStartsThePaintingOverWithAFreshMask) {
    Choose(0);
    auto* mask = StepObject().GetComponent<ReveseMaskTexture>();
    const auto firstArt = mask->Art();
    const auto points = Points(StepObject());
    const int n = static_cast<int>(points.size());
    // At least four points keep n - 3 at one or more, so points[0] has been touched before the
    // first tap lands on it.
    ASSERT_GE(n, 4);
    // With 8 points this is 6 touches, enough to finish, yet no finger has been lifted, so the
    // paint is still open when the blush changes.
    for (int i = 0; i < n - 2; ++i) TouchWithBrush(*points[static_cast<size_t>(i)]);
    EXPECT_EQ(cheek_->Count(), n - 2);
    // Off the face, so that no point is under the brush when they come back.
    Child(StepObject(), "Brush")->GetTransform().SetPosition(Vector3(4, 0, 0));
    Frames(2);
    Choose(1);
    EXPECT_EQ(cheek_->Count(), 0);
    EXPECT_NE(mask->Art(), firstArt);
    for (FocusPoint* point : points) {
        EXPECT_TRUE(point->IsActive());
        EXPECT_TRUE(point->GetGameObject().ActiveSelf());
    }
    // With the new blush, n - 3 touched is too few and n - 2 finishes.
    for (int i = 0; i < n - 3; ++i) TouchWithBrush(*points[static_cast<size_t>(i)]);
    // Both taps land on a point already touched, so the lift has the coverage judged without
    // adding to it.
    Tap(Screen(points[0]->GetTransform().Position()));
    EXPECT_FALSE(cheek_->IsComplete());
    TouchWithBrush(*points[static_cast<size_t>(n - 3)]);
    Tap(Screen(points[n - 3]->GetTransform().Position()));
    EXPECT_TRUE(cheek_->IsComplete());
}

TEST_F(CheekPaintTest, APressThatStartsOnTheCatalogNeverMovesTheBrush) {
    Choose(0);
    const Vector3 still = BrushAt();
    FocusPoint* point = Points(StepObject())[0];
    const Vector2 face = Screen(point->GetTransform().Position());
    // Where the press begins settles who owns the stroke; sliding off the catalog does not hand it
    // to the brush.
    PressAt(OnCell(2));
    Frames(5);
    Input::PointerMove(face);
    Seconds(1);
    EXPECT_EQ(BrushAt(), still) << "slid onto the face, still the catalog's press";
    EXPECT_TRUE(point->IsActive());
    Lift();
    EXPECT_EQ(TheCatalog().SelectedItem(), TheCatalog().Cell(0)) << "no second blush";
    // A press on the face moves it; sliding onto the catalog freezes it there.
    PressAt(face);
    Seconds(0.5f);
    EXPECT_NE(BrushAt(), still);
    Input::PointerMove(OnCell(2));
    Frames(2);
    const Vector3 frozen = BrushAt();
    Seconds(0.5f);
    EXPECT_EQ(BrushAt(), frozen);
    Input::PointerMove(face);
    Frames(2);
    EXPECT_NE(BrushAt(), frozen) << "back on the face";
    Lift();
}

}  // namespace vb::test
