/*
 * Checks the play view's progress bar and navigation buttons, and the steps and focus points, by
 * calling them directly and reading their state after simulated frames. The view tests call Load()
 * first, since the helpers look their objects up below the view it creates. The step tests skip it
 * and instantiate step templates themselves, so the stored current and latest step have to be set
 * before each instantiation. The focus test registers a probe step, writes its own template and
 * moves a collider across the points.
 */
#include "engine/content/Fields.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/play/FocusPoint.h"
#include "game/play/NavigationButton.h"
#include "game/play/ProgressBar.h"
#include "game/play/StepData.h"
#include "game/play/StepProgress.h"
#include "tests/game/play/PlayTestSupport.h"

namespace vb::test {

using Phase = Configs::STEP_CATALOG;

class ProgressAndStepsTest : public PlayViewTest {
protected:
    // The reference carries its sprite along, so no asset called "icon" is looked up here. Sizes
    // are in sprite units, a hundredth of the drawing's: 1.28 stands for a drawing 128 wide.
    static AssetRef<Sprite> Icon(float w, float h) {
        Sprite sprite;
        sprite.size = {w, h};
        return {"icon", std::make_shared<const Sprite>(sprite)};
    }
    // Needs Load() beforehand: without a view Find returns null, and the result is dereferenced
    // unchecked.
    ProgressBar& Bar() { return *Find("UiCanvas/ProgressBar")->GetComponent<ProgressBar>(); }
};

TEST_F(ProgressAndStepsTest, TheCurrentMarkerShowsTheIconFittedIntoFiftyUnits) {
    Load();
    struct Case {
        float w, h;
        Vector2 shown;
    };
    // The longer side becomes 50 and the other keeps the ratio: 2 by 1 is scaled by 25 to 50 by
    // 25, and 1.28 square grows to 50 by 50.
    const Case cases[] = {{1.28f, 1.28f, {50, 50}}, {2, 1, {50, 25}}, {1, 2, {25, 50}}};
    for (const Case& c : cases) {
        Bar().SetProgress(Icon(c.w, c.h), Phase::DRESS_UP);
        Image* icon = Bar().Marker(2)->Icon();
        EXPECT_TRUE(icon->GetGameObject().ActiveSelf());
        EXPECT_EQ(icon->GetRectTransform().Size(), c.shown) << c.w << "x" << c.h;
    }
    // Earlier phases are done, later ones not; only the current marker grows.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Bar().Marker(i)->IconDone()->ActiveSelf(), i < 2) << i;
    // The scale is read only after this wait, so the test judges the settled size and not one on
    // the way there.
    Seconds(0.6f);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(Bar().Marker(i)->GetTransform().LocalScale().x, i == 2 ? 1.5f : 1.0f, 1e-4f);
    // A passed phase shows its done mark in place of the icon, so the icon belongs to the current
    // marker alone.
    EXPECT_FALSE(Bar().Marker(1)->Icon()->GetGameObject().ActiveSelf());
}

TEST_F(ProgressAndStepsTest, EndGameOrNoIconHidesTheBarUntilAnIconComesBack) {
    Load();
    Bar().SetProgress(Icon(1, 1), Phase::MAKE_UP);
    EXPECT_TRUE(Bar().IsShown());
    Bar().SetProgress(Icon(1, 1), Phase::END_GAME);
    EXPECT_FALSE(Bar().IsShown());
    // Shows the bar again first, so that the next hide comes from the empty icon and is not left
    // over from END_GAME.
    Bar().SetProgress(Icon(1, 1), Phase::MAKE_UP);
    Bar().SetProgress({}, Phase::MAKE_UP);
    EXPECT_FALSE(Bar().IsShown());
    Bar().SetProgress(Icon(1, 1), Phase::ACCESSORIES);
    EXPECT_TRUE(Bar().IsShown());
    // A completion screen's phase with an icon: every marker reached and done, none enlarged.
    Bar().SetProgress(Icon(1, 1), Phase::UTILITIES);
    Seconds(0.6f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Bar().Marker(i)->IconDone()->ActiveSelf());
        EXPECT_NEAR(Bar().Marker(i)->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    }
}

TEST_F(ProgressAndStepsTest, NavigationButtonsHideAndPulseForEver) {
    Load();
    NavigationButton& next = Next();
    Image* glow = Find("UiCanvas/BtnNext/HighLight")->GetComponent<Image>();
    next.EnableButton(false);
    // Hiding works through alpha and the interactable flag together; the object is still found and
    // used afterwards.
    EXPECT_FLOAT_EQ(next.GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_FALSE(next.GetButton()->Interactable());
    next.EnableButton(true);
    EXPECT_FLOAT_EQ(next.GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_TRUE(next.GetButton()->Interactable());
    next.ShowHighLight();
    // One pulse lasts two seconds: alpha is 0 at the start, about 1 after one second and about 0
    // after two. Twelve seconds are six whole pulses, hence 0 again.
    EXPECT_FLOAT_EQ(glow->Alpha(), 0);
    Seconds(1.0f);
    EXPECT_NEAR(glow->Alpha(), 1, 0.05f);
    Seconds(1.0f);
    EXPECT_NEAR(glow->Alpha(), 0, 0.05f);
    Seconds(10.0f);
    EXPECT_NEAR(glow->Alpha(), 0, 0.05f) << "twelve seconds in, still pulsing in step";
    // A pulse that had stopped at 0 would also pass the check at twelve seconds; a quarter of a
    // pulse later alpha has to be rising.
    Seconds(0.5f);
    EXPECT_GT(glow->Alpha(), 0.2f);
}

TEST_F(ProgressAndStepsTest, ARevisitedStepCountsAsDoneFromItsFirstFrame) {
    // A current step below the latest one reached makes this a revisit: 1 against 3.
    UserData::SetCurrentStep(1);
    UserData::SetLatestStep(3);
    auto care = Resources::Load<Template>("Steps/Fixture/CareA");
    GameObject* revisit = care->Instantiate();
    auto* step = revisit->GetComponent<StepData>();
    EXPECT_FALSE(step->IsComplete());
    Frames(1);
    EXPECT_TRUE(step->IsComplete());
    // Beginning a revisited step must not take its done state back.
    step->BeginStep();
    EXPECT_TRUE(step->IsComplete());
    // Current equals latest now, so the same template gives a step that is still to be done.
    UserData::SetCurrentStep(3);
    auto* fresh = care->Instantiate()->GetComponent<StepData>();
    Frames(1);
    EXPECT_FALSE(fresh->IsComplete());
    // A selection step knows it at once, when it is created.
    UserData::SetCurrentStep(1);
    auto* select =
        Resources::Load<Template>("Steps/SelectEyes")->Instantiate()->GetComponent<StepData>();
    EXPECT_TRUE(select->IsComplete());
    EXPECT_TRUE(Logged(" ._isComplete True 1 3"));
}

// A step that counts the focus points reaching it.
class FocusProbe : public StepData {
public:
    // Records each point's custom data in order of arrival, so one vector shows which points
    // fired, how often and in what sequence.
    void OnTriggerFocus(FocusPoint& point) override { hits.push_back(point.CustomData()); }
    std::vector<int> hits;
};

TEST_F(ProgressAndStepsTest, AFocusPointFiresOnceForAToolUntilItsStepRearmsIt) {
    TriggerSystem::Instance();
    // The template below names this type, so it has to be registered before the load; Inherit
    // brings in the fields of StepData.
    Fields<FocusProbe>("FocusProbe").Inherit<StepData>();
    // Goes into the run's private content copy, not the source tree. The unnamed stream closes at
    // the end of the statement, so the file is complete when it is loaded. Both points name "." as
    // controller, the root that holds the probe.
    std::ofstream(ContentCopy() / "Steps/Fixture/FocusPoints.json") << R"({"name": "Points",
        "components": [{"type": "FocusProbe"}],
        "children": [
          {"name": "Armed", "components": [
            {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.5}},
            {"type": "FocusPoint", "fields": {"_controller": ".", "_visual": "Armed/Mark",
                                              "_customData": 7}}],
           "children": [{"name": "Mark"}]},
          {"name": "Bare", "transform": {"position": [5, 0, 0]}, "components": [
            {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.5}},
            {"type": "FocusPoint", "fields": {"_controller": ".", "_customData": 9}}]}]})";
    GameObject* points = Resources::Load<Template>("Steps/Fixture/FocusPoints")->Instantiate();
    ASSERT_NE(points, nullptr);
    auto& probe = *points->GetComponent<FocusProbe>();
    auto* armed = points->GetTransform().Find("Armed")->GetGameObject().GetComponent<FocusPoint>();
    auto* bare = points->GetTransform().Find("Bare")->GetGameObject().GetComponent<FocusPoint>();
    GameObject& mark = armed->GetTransform().Find("Mark")->GetGameObject();
    EXPECT_TRUE(armed->IsActive());
    EXPECT_TRUE(mark.ActiveSelf());
    EXPECT_TRUE(bare->IsActive());

    // With radius 0.3 against 0.5 the hand touches a point within 0.8 of its centre. At x = 5 it
    // therefore reaches Bare only, and at x = 20 neither.
    GameObject& hand = GameObject::Create("Hand");
    hand.AddComponent<CircleCollider2D>().SetRadius(0.3f);
    hand.GetTransform().SetPosition({20, 0, 0});
    Frames(2);
    // Frames run after every move so that the start or end of a contact is noticed before the hand
    // goes on.
    auto moveTo = [&](GameObject& o, Vector3 p) {
        o.GetTransform().SetPosition(p);
        Frames(2);
    };
    // Something that is not a tool: nothing fires, the point stays armed.
    moveTo(hand, {0, 0, 0});
    EXPECT_TRUE(probe.hits.empty());
    EXPECT_TRUE(armed->IsActive());
    // Takes the hand away before it is tagged, so the next move begins a new contact, this time as
    // a tool.
    moveTo(hand, {20, 0, 0});
    hand.SetTag(FocusPoint::TOOL_TAG);
    // A tool: once, and the mark goes; touching again does nothing.
    moveTo(hand, {0, 0, 0});
    moveTo(hand, {20, 0, 0});
    moveTo(hand, {0, 0, 0});
    EXPECT_EQ(probe.hits, std::vector<int>{7});
    EXPECT_FALSE(armed->IsActive());
    EXPECT_FALSE(mark.ActiveSelf());
    // A point without a mark works the same; the step re-arms what it wants again.
    moveTo(hand, {5, 0, 0});
    EXPECT_EQ(probe.hits, (std::vector<int>{7, 9}));
    // Re-armed while the hand is still at the other point, so the third hit needs a new contact at
    // the origin.
    armed->ToggleState(true);
    EXPECT_TRUE(mark.ActiveSelf());
    moveTo(hand, {0, 0, 0});
    EXPECT_EQ(probe.hits, (std::vector<int>{7, 9, 7}));
}

}  // namespace vb::test
