#include <cmath>
#include <fstream>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/InputCapture.h"
#include "engine/core/Transform.h"
#include "game/play/Tutorial.h"
#include "tests/game/ui/ShellFixture.h"

namespace vb::test {

// A guide on a straight path from (0, 0) to (2, 0) under a step object, from a template written
// into a temporary content root; the preferences store lives in the fixture's data folder.
class TutorialTest : public ShellFixture {
protected:
    static constexpr float LENGTH = 2.0f;

    TutorialTest() {
        Resources::SetRoot(content.Path());
        WriteGuide("STAY", 2.5f);
        Input::Reset();
    }
    ~TutorialTest() override {
        Input::Reset();
        InputCapture::SetCaptured(false);
    }

    void WriteGuide(const std::string& rule, float speed) {
        std::ofstream(content.Path() / "Guide.json") << R"({
          "name": "Guide",
          "components": [{"type": "Tutorial", "fields": {
            "_speed": )" << speed << R"(, "_hand": "Hand",
            "_path": {"object": "Path", "component": "BezierPath"},
            "_loopInstruction": ")" << rule << R"(", "_delayStart": 1.0, "_delayLoop": 0.5}}],
          "children": [
            {"name": "Path", "components": [{"type": "BezierPath", "fields": {"space": "LOCAL",
              "controlPoints": [[0, 0, 0], [0.5, 0, 0], [1.5, 0, 0], [2, 0, 0]]}}]},
            {"name": "Hand", "components": [{"type": "SpriteRenderer"}]}]
        })";
        Resources::Clear();
    }
    // The step object named `stepName` with the guide inside it, as a step template holds it.
    Tutorial& Visit(const std::string& stepName) {
        GameObject& step = GameObject::Create(stepName);
        auto tmpl = Resources::Load<Template>("Guide");
        EXPECT_TRUE(tmpl);
        GameObject* guide = tmpl->Instantiate(&step.GetTransform());
        return *guide->GetComponent<Tutorial>();
    }
    static bool HandShown(const Tutorial& guide) {
        return guide.Hand() && guide.Hand()->ActiveInHierarchy();
    }
    static float HandX(const Tutorial& guide) { return guide.Hand()->GetTransform().Position().x; }
    // The hand's tilt in degrees, between -180 and 180.
    static float Tilt(const Tutorial& guide) {
        float z = std::fmod(guide.Hand()->GetTransform().LocalEulerAngles().z, 360.0f);
        return z > 180 ? z - 360 : (z <= -180 ? z + 360 : z);
    }

    TempDir content;
};

TEST_F(TutorialTest, ShownOnTheFirstVisitAndNotOnTheSecondEvenAfterARestart) {
    Tutorial& first = Visit("AcnePicker");
    Frames(1);
    EXPECT_TRUE(first.IsValid());
    EXPECT_TRUE(HandShown(first));
    EXPECT_TRUE(Logged("Show Tutorial Step AcnePicker"));
    // Marked shown at once, before any dismissal.
    EXPECT_EQ(Prefs::GetInt("AcnePicker", 1), 0);

    // The app closes while the guide runs; the next visit of the step shows no hand.
    GameObject::DestroyImmediate(*first.GetGameObject().Parent());
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir.Path()));
    logs.clear();
    Tutorial& second = Visit("AcnePicker");
    Seconds(3);
    EXPECT_FALSE(second.GetGameObject().ActiveSelf());
    EXPECT_FALSE(second.IsValid());
    EXPECT_FALSE(HandShown(second));
    EXPECT_FALSE(Logged("Show Tutorial Step"));
}

TEST_F(TutorialTest, GuidesUnderStepsOfOneNameShareOneFlagAndOtherNamesHaveTheirOwn) {
    Tutorial& first = Visit("SelectHair");
    Tutorial& sameName = Visit("SelectHair");
    Tutorial& otherName = Visit("SelectShoe");
    Frames(1);
    EXPECT_TRUE(HandShown(first));
    EXPECT_FALSE(HandShown(sameName));
    EXPECT_TRUE(HandShown(otherName));
}

TEST_F(TutorialTest, APressWhileAPopupIsOpenLeavesTheGuideAndTheNextPressDismissesIt) {
    Tutorial& guide = Visit("AcnePicker");
    Seconds(1.6f);
    InputCapture::SetCaptured(true);
    Input::PointerDown({500, 900});
    Seconds(0.3f);
    EXPECT_TRUE(guide.IsValid());
    EXPECT_TRUE(HandShown(guide));
    const float moving = guide.DistantCovered();
    EXPECT_GT(moving, 0);

    Input::PointerUp({500, 900});
    InputCapture::SetCaptured(false);
    Frames(1);
    Input::PointerDown({500, 900});
    Frames(1);
    EXPECT_FALSE(guide.IsValid());
    EXPECT_FALSE(HandShown(guide));
    // Its routines and tweens stopped where they were.
    const float stopped = guide.DistantCovered();
    Input::PointerUp({500, 900});
    Seconds(3);
    EXPECT_FLOAT_EQ(guide.DistantCovered(), stopped);
    EXPECT_FALSE(HandShown(guide));
}

TEST_F(TutorialTest, TheHandWaitsTiltedAtTheStartThenTapsAndLaterPassesStartAtOnce) {
    Tutorial& guide = Visit("AcnePicker");
    Seconds(0.95f);
    EXPECT_NEAR(Tilt(guide), Tutorial::TILT_DEGREES, 1e-3f);
    EXPECT_NEAR(HandX(guide), 0, 1e-4f);
    EXPECT_FLOAT_EQ(guide.DistantCovered(), 0);
    Seconds(0.3f);  // the tap: turning upright, not yet tracing
    EXPECT_GT(Tilt(guide), Tutorial::TILT_DEGREES + 1);
    EXPECT_LT(Tilt(guide), -1);
    EXPECT_FLOAT_EQ(guide.DistantCovered(), 0);
    Seconds(0.3f);
    EXPECT_NEAR(Tilt(guide), 0, 1e-3f);
    EXPECT_GT(guide.DistantCovered(), 0);

    int frames = 0;
    while (guide.DistantCovered() < LENGTH && frames++ < 600) Frames(1);
    Seconds(0.45f);  // the pause at the end of the path
    EXPECT_NEAR(HandX(guide), LENGTH, 1e-3f);
    EXPECT_NEAR(Tilt(guide), 0, 1e-3f);
    Seconds(0.25f);  // the next tap begins with no start delay
    EXPECT_GT(Tilt(guide), Tutorial::TILT_DEGREES + 1);
    EXPECT_LT(Tilt(guide), -1);
    EXPECT_NEAR(HandX(guide), 0, 1e-3f);
}

struct EndCase {
    const char* rule;
    float x;  // where the hand stands after the step that carried it 0.5 past the end
};

class TutorialEndTest : public TutorialTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TutorialEndTest, TheEndOfPathRuleSettlesTheLastStepPastTheEnd) {
    WriteGuide(GetParam().rule, 2.5f);
    Tutorial& guide = Visit("AcnePicker");
    const float step = 0.5f;  // 1.25 along the path per frame
    int frames = 0;
    while (guide.DistantCovered() < LENGTH && frames++ < 20) Frames(1, step);
    ASSERT_FLOAT_EQ(guide.DistantCovered(), 2.5f);
    EXPECT_NEAR(HandX(guide), GetParam().x, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Rules, TutorialEndTest,
                         ::testing::Values(EndCase{"STAY", 2.0f}, EndCase{"WRAP", 0.5f},
                                           EndCase{"TURN_BACK", 1.5f}),
                         [](const auto& info) { return std::string(info.param.rule); });

}  // namespace vb::test
