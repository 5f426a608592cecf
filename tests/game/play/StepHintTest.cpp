/*
 * Opens care steps through the shared care fixture and drives them with simulated presses to pin
 * when a step's gesture hint appears and when it goes. A first visit writes a flag to the
 * preferences and shows the hint, and the next new press hides it while still reaching the tool. A
 * press under input capture, or one held from before the step opened, leaves it up. A separate
 * content test reads the step files as JSON and needs no running play.
 */
#include "game/play/StepHint.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Input.h"
#include "engine/core/InputCapture.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/steps/care/CareStepsFixture.h"

namespace vb::test {

namespace {
using nlohmann::json;

// Gives a null value when the file can't be opened. The content test then fails with a JSON type
// error as it reads the list or a member from that null, so a missing file isn't passed over.
json Read(const std::string& path) {
    std::ifstream in(std::string(VB_SOURCE_DIR) + "/content/" + path + ".json");
    return in ? json::parse(in) : json();
}

// Searches the node and then its children depth first. Templates match by prefix, so a whole
// family of guides counts, while a component type must match exactly.
bool Carries(const json& node, const std::string& what) {
    if (node.value("template", "").starts_with(what)) return true;
    for (const json& c : node.value("components", json::array()))
        if (c["type"] == what) return true;
    for (const json& c : node.value("children", json::array()))
        if (Carries(c, what)) return true;
    return false;
}
}  // namespace

class StepHintTest : public CareStepsTest {
protected:
    GameObject& OpenStep(const std::string& name) { return Open(SequenceIndex(name)); }
    // Null covers both a step with no Hint child and a child without the component, so callers
    // that go on to use the result assert first.
    static StepHint* Hint(GameObject& step) {
        GameObject* hint = Child(step, "Hint");
        return hint ? hint->GetComponent<StepHint>() : nullptr;
    }
};

TEST_F(StepHintTest, TheFirstVisitShowsTheGestureUntilTheFirstTouchWhichStillWorksTheTool) {
    GameObject& step = OpenStep("FaceCream");
    StepHint* hint = Hint(step);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->IsShown());
    EXPECT_TRUE(hint->GetGameObject().ActiveInHierarchy());
    // The fallback is 1, so reading 0 proves that a value was stored and not merely that the key
    // is absent.
    EXPECT_EQ(Prefs::GetInt(hint->Key(), 1), 0) << "counted as shown at once";
    EXPECT_EQ(hint->Key(), "HintFaceCream");
    GameObject* panel = Child(step, "Hint/Panel");
    EXPECT_NEAR(panel->GetTransform().LocalScale().x, 1, 1e-3f) << "popped in";
    RectTransform& finger = RectTransform::Of(*Child(step, "Hint/Panel/Finger"));
    const Vector2 before = finger.AnchoredPosition();
    Seconds(0.3f);
    EXPECT_NE(finger.AnchoredPosition(), before) << "the finger shows the gesture";

    // A touch while a popup is open is the popup's.
    InputCapture::SetCaptured(true);
    Input::PointerDown(Screen(Vector3(0, 4, 0)));
    Seconds(0.2f);
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    Input::PointerUp(Screen(Vector3(0, 4, 0)));
    // The release gets a frame of its own while the capture is still on, so the press further down
    // counts as a new one.
    Frames(1);
    InputCapture::SetCaptured(false);

    GameObject* tube = Child(step, "Tube");
    const Vector3 resting = tube->GetTransform().Position();
    Input::PointerDown(Screen(Vector3(0, 4, 0)));
    Frames(3);
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf()) << "gone at the first touch";
    EXPECT_FALSE(hint->IsShown());
    EXPECT_NE(tube->GetTransform().Position(), resting) << "the touch still steers the tube";
    Input::PointerUp(Screen(Vector3(0, 4, 0)));
    Frames(1);
}

TEST_F(StepHintTest, AFingerStillDownFromTheStepBeforeLeavesTheHintForTheNextTouch) {
    Input::PointerDown(Screen(Vector3(0, 4, 0)));
    Frames(1);
    GameObject& step = OpenStep("Perfume");
    StepHint* hint = Hint(step);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf()) << "not for a finger already down";
    Input::PointerUp(Screen(Vector3(0, 4, 0)));
    Frames(2);
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    Input::PointerDown(Screen(Vector3(0, 4, 0)));
    Frames(2);
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    Input::PointerUp(Screen(Vector3(0, 4, 0)));
    Frames(1);
}

TEST_F(StepHintTest, LaterVisitsOfTheSameKindShowNoHintAndOtherKindsShowTheirOwn) {
    EXPECT_TRUE(Hint(OpenStep("FaceShave"))->IsShown());
    // Opening the kind a second time finds the flag stored by the first visit; NosePaint has a key
    // of its own and still shows.
    StepHint* again = Hint(OpenStep("FaceShave"));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsShown());
    EXPECT_FALSE(again->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Hint(OpenStep("NosePaint"))->IsShown());
}

// Every care step of every doll shows the gesture on its first visit: a pointing hand or a hint.
TEST(StepHintContentTest, EveryCareStepCarriesAHandOrAHint) {
    for (int doll = 0; doll < 8; ++doll) {
        const std::vector<std::string> sequence =
            Read("Sequences/Doll_" + std::to_string(doll))["fields"]["_listStep"];
        for (const std::string& path : sequence) {
            if (!path.starts_with("Steps/Care/")) continue;
            // The step is const, and nlohmann's const lookup does not add absent keys, so each
            // care step must have a first component with a fields object.
            const json step = Read(path);
            // The guide, or the wash steps' own pressing hand.
            const bool hand = Carries(step, "Prefabs/Play/Tutorial") ||
                              step["components"][0]["fields"].contains("_tutorial");
            const bool hint = Carries(step, "StepHint");
            // Exactly one of the two must be present. When the check fails, a true hand means both
            // were found and a false one means neither.
            EXPECT_TRUE(hand != hint) << path << (hand ? ": a hand and a hint" : ": neither");
        }
    }
}

}  // namespace vb::test
