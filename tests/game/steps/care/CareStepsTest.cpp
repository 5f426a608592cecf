/*
 * Plays the four care steps of doll 0 with a simulated finger and checks tool movement, treatment
 * time, counting, events, visuals and sound. Typically a test opens a step, aims the finger so
 * that the tool's collider lands on a focus point, and runs frames until that point turns
 * inactive, which marks the start of a treatment. The treatment then blocks the tool until its
 * lock time is over and the step's count goes up. A finger stays down across frames until it is
 * lifted, so the tests that press inside a loop over the steps lift it before opening the next
 * one.
 */
#include <fstream>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/Template.h"
#include "engine/core/InputCapture.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene2d/SortingLayers.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/services/SFXManager.h"
#include "tests/game/steps/care/CareStepsFixture.h"

namespace vb::test {

namespace {
// This is 0.125: a finger 4 units away draws the tool 0.5 units in the first frame and 0.4375 in
// the next, as the share is taken from what is left of the way.
constexpr float FOLLOW_STEP = 7.5f / 60.0f;  // share of the way the tool covers per frame
}  // namespace

class CareStepsPlayTest : public CareStepsTest {
protected:
    static bool CareEvent(const std::string& name) {
        for (const CareCase& c : CareCases())
            if (name == c.event) return true;
        return false;
    }
    // Runs frames until the point has fired; the number of frames it took, or -1.
    int UntilFired(FocusPoint& point, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            // The check comes before the frame, so a point that is already inactive gives 0, and
            // one that fires in the last permitted frame is caught by the check after the loop and
            // gives `limit`.
            if (!point.IsActive()) return i;
            Frames(1);
        }
        return point.IsActive() ? -1 : limit;
    }
};

TEST_F(CareStepsPlayTest, EachStepCompletesWhenTheFingerTakesTheToolOverEverySpot) {
    // Grows by one event per completed step, because the log is read from its start each time and
    // still holds the events of the earlier steps.
    std::vector<std::string> expected{"init_firebase_successfully"};
    for (const CareCase& c : CareCases()) {
        SCOPED_TRACE(c.step);
        GameObject& step = Open(c.index);
        ASSERT_EQ(step.Name(), c.step);
        GameObject* tool = Child(step, c.tool);
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(tool->CompareTag(FocusPoint::TOOL_TAG));
        const auto points = Points(step);
        ASSERT_FALSE(points.empty());
        // Tells whether the object still exists once the play has replaced it; `step`, `tool` and
        // `points` must not be used from then on.
        Ref<GameObject> stepRef(step);
        bool pressed = false;
        Vector2 finger;
        for (FocusPoint* point : points) {
            if (!point->IsActive()) continue;  // the tool passed over it on its way
            finger = FingerFor(*tool, point->GetTransform().Position());
            if (pressed) {
                Input::PointerMove(finger);
            } else {
                Input::PointerDown(finger);
                pressed = true;
            }
            // A point may have to wait for the running treatment and then for the drag, so the
            // limit grows with the lock: 1 second gives 240 frames, 3 seconds give 480.
            ASSERT_GE(UntilFired(*point, static_cast<int>((2 * c.lock + 2) * 60)), 0);
        }
        // The last treatment ends: the tool goes, the sparkle plays, a second later the play
        // moves on and the event is logged.
        for (int i = 0; i < 600 && c.count(step) < static_cast<int>(points.size()); ++i) Frames(1);
        // Points fire when touched but are counted only when their treatment ends, hence the extra
        // frames above. The total includes the points skipped in the drag because the tool had
        // already passed over them.
        EXPECT_EQ(c.count(step), static_cast<int>(points.size()));
        EXPECT_FALSE(tool->ActiveSelf());
        EXPECT_FALSE(c.touchEnabled(step));
        Seconds(0.9f);
        EXPECT_EQ(UserData::CurrentStep(), c.index);
        EXPECT_TRUE(stepRef);
        Seconds(0.2f);
        EXPECT_EQ(UserData::CurrentStep(), c.index + 1);
        Frames(1);
        EXPECT_FALSE(stepRef) << "the step object is replaced";
        // The care events so far, in the order the steps completed, after the init event
        // (other events, like the completion screen's, may come between).
        expected.push_back(c.event);
        std::vector<std::string> seen;
        for (const std::string& name : Events())
            if (name == "init_firebase_successfully" || CareEvent(name)) seen.push_back(name);
        EXPECT_EQ(seen, expected);
        // The next step's tool would otherwise start following the finger still held down here.
        Input::PointerUp(finger);
        Frames(1);
    }
}

TEST_F(CareStepsPlayTest, ATreatmentKeepsTheToolStillForItsOwnTime) {
    for (const CareCase& c : CareCases()) {
        SCOPED_TRACE(c.step);
        GameObject& step = Open(c.index);
        GameObject* tool = Child(step, c.tool);
        FocusPoint* point = Points(step)[static_cast<size_t>(c.firstPoint)];
        Input::PointerDown(FingerFor(*tool, point->GetTransform().Position()));
        ASSERT_GE(UntilFired(*point), 0);
        EXPECT_FALSE(c.touchEnabled(step));
        // The finger moves off at once; the tool hops onto the spot and stays there.
        const Vector2 away = Screen(Vector3(2.9f, 9.5f, 0));
        Input::PointerMove(away);
        Seconds(0.3f);
        const Vector3 parked = tool->GetTransform().Position();
        // Starts at 18 because the 0.3 seconds just run already belong to the lock: 0.3 times 60
        // frames.
        int frames = 18;
        for (; frames < 600 && !c.touchEnabled(step); ++frames) {
            EXPECT_EQ(tool->GetTransform().Position(), parked);
            EXPECT_EQ(c.count(step), 0);
            Frames(1);
        }
        // The tolerance is two and a half frames, so the one-second face cream must unlock after
        // 58 to 62 frames.
        EXPECT_NEAR(frames / 60.0f, c.lock, 2.5f / 60.0f);
        EXPECT_EQ(c.count(step), 1);
        // Dragging again: one frame covers its share of the way to the finger.
        const Vector3 from = tool->GetTransform().Position();
        const Vector3 target = Camera::Main()->ScreenToWorld(away);
        Frames(1);
        const Vector3 now = tool->GetTransform().Position();
        EXPECT_NEAR(now.x, from.x + (target.x - from.x) * FOLLOW_STEP, 1e-3f);
        EXPECT_NEAR(now.y, from.y + (target.y - from.y) * FOLLOW_STEP, 1e-3f);
        Input::PointerUp(away);
        Frames(1);
    }
}

TEST_F(CareStepsPlayTest, APopupFreezesTheToolWhileTheTreatmentRunsOn) {
    const CareCase c = CareCases()[1];  // the face cream: a one-second treatment
    GameObject& step = Open(c.index);
    GameObject* tool = Child(step, c.tool);
    FocusPoint* point = Points(step)[static_cast<size_t>(c.firstPoint)];
    const Vector3 start = tool->GetTransform().Position();
    // Captured before the finger goes down, so the press itself falls under the popup. Once the
    // capture ends, the same held finger moves the tool without a new press.
    InputCapture::SetCaptured(true);
    Input::PointerDown(FingerFor(*tool, point->GetTransform().Position()));
    Seconds(1);
    EXPECT_EQ(tool->GetTransform().Position(), start);
    EXPECT_TRUE(point->IsActive());
    InputCapture::SetCaptured(false);
    ASSERT_GE(UntilFired(*point), 0);
    // A popup opens during the treatment: the dab still grows and the spot still counts.
    InputCapture::SetCaptured(true);
    GameObject* dab = Child(step, "Dabs/Dab_1");
    // Outlasts the one-second treatment by a tenth, so the count, the unlocked touch and the dab's
    // scale are all checked with the popup still open.
    Seconds(1.1f);
    EXPECT_EQ(c.count(step), 1);
    EXPECT_TRUE(c.touchEnabled(step));
    EXPECT_NEAR(dab->GetTransform().LocalScale().x, 0.7f, 1e-4f);
    // Touch is enabled again by now, so it is the capture that must hold the tool while the finger
    // moves.
    const Vector3 held = tool->GetTransform().Position();
    Input::PointerMove(Screen(Vector3(2.9f, 9.5f, 0)));
    Seconds(0.5f);
    EXPECT_EQ(tool->GetTransform().Position(), held);
    InputCapture::SetCaptured(false);
    Frames(1);
    EXPECT_NE(tool->GetTransform().Position(), held);
}

TEST_F(CareStepsPlayTest, EveryToolWaitsWhileAPopupIsShown) {
    for (const CareCase& c : CareCases()) {
        SCOPED_TRACE(c.step);
        GameObject& step = Open(c.index);
        GameObject* tool = Child(step, c.tool);
        FocusPoint* point = Points(step)[static_cast<size_t>(c.firstPoint)];
        const Vector3 start = tool->GetTransform().Position();
        InputCapture::SetCaptured(true);
        Input::PointerDown(FingerFor(*tool, point->GetTransform().Position()));
        // At an eighth of the remaining way per frame, 60 frames would bring the tool practically
        // onto the point, so an unmoved tool and an active point show that the press was held
        // back.
        Seconds(1);
        EXPECT_EQ(tool->GetTransform().Position(), start);
        EXPECT_TRUE(point->IsActive());
        InputCapture::SetCaptured(false);
        EXPECT_GE(UntilFired(*point), 0);
        Input::PointerUp(Vector2());
        Frames(1);
    }
}

TEST_F(CareStepsPlayTest, ALiftedFingerLeavesTheToolWhereItIs) {
    GameObject& step = Open(SequenceIndex("FaceCream"));
    Transform& tube = Child(step, "Tube")->GetTransform();
    Vector3 start = tube.Position();
    // The depth is moved off 0 so that its easing can be seen: one frame takes it from 3 to 2.625.
    start.z = 3;
    tube.SetPosition(start);
    const Vector2 first = Screen(Vector3(2.9f, 9.5f, 0));
    Input::PointerDown(first);
    Frames(1);
    // One frame's share of the way, the depth easing towards 0 as well.
    const Vector3 target = Camera::Main()->ScreenToWorld(first);
    EXPECT_NEAR(tube.Position().y, start.y + (target.y - start.y) * FOLLOW_STEP, 1e-3f);
    EXPECT_NEAR(tube.Position().z, 3 * (1 - FOLLOW_STEP), 1e-4f);
    Seconds(1);
    Input::PointerUp(first);
    Frames(1);
    const Vector3 left = tube.Position();
    Seconds(1);
    EXPECT_EQ(tube.Position(), left);
    // Same x as before but 2 units lower; after a second of following, the tube is already close
    // to that x, so only y is worth checking.
    const Vector2 second = Screen(Vector3(2.9f, 7.5f, 0));
    Input::PointerDown(second);
    Frames(1);
    const float y = Camera::Main()->ScreenToWorld(second).y;
    EXPECT_NEAR(tube.Position().y, left.y + (y - left.y) * FOLLOW_STEP, 1e-3f);
}

TEST_F(CareStepsPlayTest, TheHopOntoASpotMayTreatASecondSpotAtOnce) {
    GameObject& step = Open(SequenceIndex("AcnePicker"));
    GameObject* tool = Child(step, "Picker");
    const auto points = Points(step);
    // Pimple 3's visual moved onto point 2: the hop after point 3 carries the tweezers there.
    Child(step, "Spots/Acne_3")->GetTransform().SetPosition(points[2]->GetTransform().Position());
    Input::PointerDown(FingerFor(*tool, points[3]->GetTransform().Position()));
    ASSERT_GE(UntilFired(*points[3]), 0);
    // Point 2 must still be untouched here, otherwise the drag and not the hop would have reached
    // it.
    EXPECT_TRUE(points[2]->IsActive());
    Seconds(0.3f);
    EXPECT_FALSE(points[2]->IsActive()) << "reached during the hop";
    auto* second = Child(step, "Spots/Acne_2")->GetComponent<SkeletonAnimation>();
    EXPECT_FLOAT_EQ(second->TimeScale(), 1);
    EXPECT_EQ(Vibrations(), 2);
    // The two treatments overlap: the second began within the 0.3 seconds just run, so 3.3 seconds
    // after the first one both three-second locks are over.
    Seconds(3.0f);
    EXPECT_EQ(step.GetComponent<AcnePicker>()->PickCount(), 2);
    EXPECT_TRUE(step.GetComponent<AcnePicker>()->IsTouchEnabled());
}

TEST_F(CareStepsPlayTest, APointWhoseIndexLiesOutsideTheArraysDoesNothing) {
    // Runs on across the steps, so the twelve files, StrayPoint_0 to StrayPoint_11, never share a
    // name and each template carries its own index.
    int file = 0;
    for (const CareCase& c : CareCases()) {
        SCOPED_TRACE(c.step);
        GameObject& step = Open(c.index);
        GameObject* tool = Child(step, c.tool);
        const int spots = static_cast<int>(Points(step).size());
        const Vector3 toolAt = tool->GetTransform().Position();
        // One past the last spot, far beyond it, and below zero; the valid indices run from 0 to
        // spots - 1.
        for (int index : {spots, 99, -1}) {
            // A stray point, far from the face, that names the index.
            const std::string name = "Steps/Care/StrayPoint_" + std::to_string(file++);
            std::ofstream(ContentCopy() / (name + ".json"))
                << R"({"name": "Stray", "components": [{"type": "FocusPoint", "fields": )"
                << R"({"_customData": )" << index << "}}]}";
            auto tmpl = Resources::Load<Template>(name);
            ASSERT_TRUE(tmpl);
            GameObject* stray = tmpl->Instantiate();
            // Hands the point to the step directly, with no finger or collision involved, so the
            // index alone decides what happens.
            play->CurrentStep()->OnTriggerFocus(*stray->GetComponent<FocusPoint>());
        }
        // Long enough for a whole treatment and the one-second wait before the play moves on, had
        // either been started.
        Seconds(c.lock + 1.5f);
        EXPECT_EQ(c.count(step), 0);
        EXPECT_TRUE(c.touchEnabled(step));
        EXPECT_EQ(tool->GetTransform().Position(), toolAt);
        EXPECT_EQ(Vibrations(), 0);
        EXPECT_EQ(UserData::CurrentStep(), c.index);
        EXPECT_EQ(Events(), std::vector<std::string>{"init_firebase_successfully"});
    }
}

TEST_F(CareStepsPlayTest, PimplesStayStillUntilPickedAndThenShrinkAway) {
    GameObject& step = Open(SequenceIndex("AcnePicker"));
    const auto points = Points(step);
    ASSERT_GT(points.size(), 3u);
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        auto* animation =
            Child(step, "Spots/Acne_" + std::to_string(i))->GetComponent<SkeletonAnimation>();
        EXPECT_FLOAT_EQ(animation->TimeScale(), 0) << i;
    }
    GameObject* spot = Child(step, "Spots/Acne_3");
    GameObject* bump = Child(step, "Spots/Acne_3/Bump");
    EXPECT_FLOAT_EQ(bump->GetTransform().LocalScale().x, 1);
    Input::PointerDown(FingerFor(*Child(step, "Picker"), points[3]->GetTransform().Position()));
    ASSERT_GE(UntilFired(*points[3]), 0);
    // Times count from the moment the point fires: the bump is gone at 0.6 seconds, the mark is
    // shrinking at 2.5 and has vanished at 3.2.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(bump->GetTransform().LocalScale().x, 0) << "popped";
    EXPECT_FLOAT_EQ(Child(step, "Spots/Acne_0")->GetComponent<SkeletonAnimation>()->TimeScale(), 0);
    EXPECT_FLOAT_EQ(spot->GetTransform().LocalScale().x, 1) << "the mark waits two seconds";
    Seconds(1.9f);
    EXPECT_LT(spot->GetTransform().LocalScale().x, 1);
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(spot->GetTransform().LocalScale().x, 0);
}

TEST_F(CareStepsPlayTest, PerfumeSpraysCloudsAboveTheDollAndPressesItsPump) {
    GameObject& step = Open(SequenceIndex("Perfume"));
    GameObject* bottle = Child(step, "Bottle");
    auto* pump = bottle->GetComponent<SkeletonAnimation>();
    EXPECT_FLOAT_EQ(pump->TimeScale(), 0);
    for (int i = 0; i < 3; ++i) {
        GameObject* cloud = Child(step, "Clouds/Cloud_" + std::to_string(i));
        EXPECT_EQ(cloud->GetComponent<ParticleEmitter>()->SortingLayer(),
                  SortingLayers::IndexOf("UI"));
        EXPECT_FALSE(cloud->ActiveSelf());
    }
    const auto points = Points(step);
    GameObject* cloud = Child(step, "Clouds/Cloud_1");
    // Returns the bottle's x at the moment the point fires, before the hop, so the later
    // comparison shows that the hop leaves x alone. The check inside is an EXPECT because a fatal
    // ASSERT cannot return from a lambda that yields a value.
    const float bottleX = [&] {
        Input::PointerDown(FingerFor(*bottle, points[1]->GetTransform().Position()));
        EXPECT_GE(UntilFired(*points[1]), 0);
        return bottle->GetTransform().Position().x;
    }();
    EXPECT_TRUE(cloud->ActiveSelf());
    EXPECT_FLOAT_EQ(pump->TimeScale(), 1);
    EXPECT_EQ(pump->CurrentAnimation(), Perfume::ACTIVE_ANIMATION);
    EXPECT_FALSE(pump->IsLooping());
    Seconds(0.3f);
    // The bottle only rises or sinks onto the cloud.
    EXPECT_NEAR(bottle->GetTransform().Position().x, bottleX, 1e-4f);
    EXPECT_NEAR(bottle->GetTransform().Position().y, cloud->GetTransform().Position().y, 1e-4f);
    // Brings the time since firing to 3.1 seconds, just past the three-second lock, when the cloud
    // must be off and the spot counted.
    Seconds(2.8f);
    EXPECT_FALSE(cloud->ActiveSelf());
    EXPECT_EQ(step.GetComponent<Perfume>()->Count(), 1);
}

// The spray spots are invisible colliders: each shows a pulsing ring on screen, in front of
// the doll, until the bottle has sprayed there.
TEST_F(CareStepsPlayTest, EverySpraySpotShowsAPulsingMarkUntilSprayed) {
    GameObject& step = Open(SequenceIndex("Perfume"));
    const auto points = Points(step);
    ASSERT_EQ(points.size(), 3u);
    const Vector2 screen = Camera::Main()->TargetSize();
    std::vector<GameObject*> marks;
    for (size_t i = 0; i < points.size(); ++i) {
        GameObject* mark = Child(step, "Markers/Marker_" + std::to_string(i));
        ASSERT_NE(mark, nullptr) << i;
        marks.push_back(mark);
        EXPECT_TRUE(mark->ActiveInHierarchy()) << i;
        const Vector3 at = mark->GetTransform().Position();
        EXPECT_NEAR(at.x, points[i]->GetTransform().Position().x, 1e-4f) << i;
        EXPECT_NEAR(at.y, points[i]->GetTransform().Position().y, 1e-4f) << i;
        const Vector2 onScreen = Screen(at);
        EXPECT_TRUE(onScreen.x > 0 && onScreen.x < screen.x && onScreen.y > 0 &&
                    onScreen.y < screen.y)
            << i;
        auto* ring = Child(*mark, "Ring")->GetComponent<SpriteRenderer>();
        ASSERT_NE(ring, nullptr) << i;
        EXPECT_NE(ring->GetSprite(), nullptr) << i;
        EXPECT_EQ(ring->SortingLayer(), SortingLayers::IndexOf("Foreground")) << i;
        auto* pulse = mark->GetComponent<SkeletonAnimation>();
        ASSERT_NE(pulse, nullptr) << i;
        Frames(1);
        EXPECT_TRUE(pulse->IsLooping()) << i;
    }
    // The bottle reaches point 1 without passing over another one, so only the second marker may
    // go and its neighbours must stay.
    Input::PointerDown(FingerFor(*Child(step, "Bottle"), points[1]->GetTransform().Position()));
    ASSERT_GE(UntilFired(*points[1]), 0);
    EXPECT_FALSE(marks[1]->ActiveSelf());
    EXPECT_TRUE(marks[0]->ActiveSelf());
    EXPECT_TRUE(marks[2]->ActiveSelf());
}

TEST_F(CareStepsPlayTest, TheSprayIsHeardOnceThePumpHasGoneDown) {
    AssetLoaders::Register("audio", {".wav"}, [](const std::filesystem::path& file) {
        return AssetLoaders::Result{AudioClip::Load(file.string()), {}};
    });
    SFXManager* sound = Resources::Load<Template>("Prefabs/Managers/SFXManager")
                            ->Instantiate()
                            ->GetComponent<SFXManager>();
    ASSERT_NE(sound, nullptr);
    GameObject& step = Open(SequenceIndex("Perfume"));
    FocusPoint* point = Points(step)[1];
    Input::PointerDown(FingerFor(*Child(step, "Bottle"), point->GetTransform().Position()));
    ASSERT_GE(UntilFired(*point), 0);
    // Silent through the pump's press, then the spray.
    for (int i = 0; i < 15; ++i) {
        // Fifteen waits of 0.05 seconds must stay silent up to 0.75 seconds after firing; the
        // sound must then be playing at 0.85.
        Seconds(0.05f);
        EXPECT_EQ(sound->SoundFX()->OneShotsPlaying(), 0) << i;
    }
    Seconds(0.1f);
    EXPECT_EQ(sound->SoundFX()->OneShotsPlaying(), 1);
    // The fixture's destructor removes the loader only when LoadSounds registered it; this test
    // registers its own and so takes it off itself.
    AssetLoaders::Unregister("audio");
}

}  // namespace vb::test
