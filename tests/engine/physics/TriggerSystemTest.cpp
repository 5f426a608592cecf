/*
 * Builds small scenes of circles, boxes and polygons, runs whole frames and checks which overlaps
 * are reported, to whom and in what order. The fixture points the probes' static journal at its
 * own vector, each callback adds a line there, and Take empties it. A callback test therefore
 * follows one rhythm: create or move objects, run frames, compare the drained lines. The geometry
 * tests ask a collider or the system directly, and the tests of unusable shapes read the captured
 * log.
 */
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/TriggerProbe.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/storage/LogCapture.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace vb::test {

// Each test gets a fresh fixture and so an empty journal. The probes reach it through a static
// pointer, so only one such fixture can be live at a time.
class TriggerSystemTest : public EngineFixture {
protected:
    TriggerSystemTest() { TriggerProbe::journal = &journal; }
    // This body runs before the vector and the base fixture are destroyed. A probe called during
    // the later teardown finds null in Write and drops its line instead of touching a dead vector.
    ~TriggerSystemTest() override { TriggerProbe::journal = nullptr; }

    // Makes an object with one circle collider and one probe. Radius and trigger flag are set
    // before any frame runs, so no frame sees the collider with its default values. Collider order
    // follows the order of these calls, which the expected lines depend on.
    GameObject& Circle(const std::string& name, Vector3 position, float radius, bool trigger) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& collider = object.AddComponent<CircleCollider2D>();
        collider.SetRadius(radius);
        collider.SetTrigger(trigger);
        object.AddComponent<TriggerProbe>();
        return object;
    }
    // Drains the journal, so each check sees only what happened since the last one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // Shared by the probes of one test, so lines from different objects stand in the order the
    // callbacks ran.
    std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

// Two circles of radius 0.5 reach each other up to a centre distance of 1. So 3 and 1.1 are apart,
// while 0.9 and 0.2 overlap.
TEST_F(TriggerSystemTest, EnterOnceStayQuietThenExitWhenApart) {
    Circle("point", {0, 0}, 0.5f, true);
    GameObject& tool = Circle("tool", {3, 0}, 0.5f, false);
    Frames(2);
    EXPECT_EQ(Take(), Lines{});

    tool.GetTransform().SetPosition({0.9f, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"point enter tool", "tool enter point"}));
    // Several frames pass at each position, so an enter repeated for a standing overlap would show
    // up in the journal.
    Frames(5);
    tool.GetTransform().SetPosition({0.2f, 0, 0});  // still inside: no new enter
    Frames(5);
    EXPECT_EQ(Take(), Lines{});
    // Both sides were told, but the pair counts once.
    EXPECT_EQ(TriggerSystem::Instance().OverlapCount(), 1u);

    tool.GetTransform().SetPosition({1.1f, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"point exit tool", "tool exit point"}));
    Frames(3);
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(TriggerSystem::Instance().OverlapCount(), 0u);
}

// The centres are 0.5 apart and the radii add up to 2, so the circles do overlap. The silence
// comes from neither of them being a trigger.
TEST_F(TriggerSystemTest, TwoSolidCollidersNeverTrigger) {
    Circle("a", {0, 0}, 1, false);
    Circle("b", {0.5f, 0}, 1, false);
    Frames(3);
    EXPECT_EQ(Take(), Lines{});
}

// With two triggers the pair is still reported once to each side, not once for each trigger. The
// collider created first hears it first.
TEST_F(TriggerSystemTest, TwoTriggersTellEachOther) {
    Circle("a", {0, 0}, 1, true);
    Circle("b", {0.5f, 0}, 1, true);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"a enter b", "b enter a"}));
}

TEST_F(TriggerSystemTest, TriggersRunBeforeTheEveryFrameHooksOfTheSameFrame) {
    Circle("point", {0, 0}, 0.5f, true).GetComponent<TriggerProbe>()->recordUpdates = true;
    GameObject& tool = Circle("tool", {5, 0}, 0.5f, false);
    Frames(1);
    // Throws away the update line that the point wrote in the first frame, so the next check holds
    // one frame only.
    Take();
    tool.GetTransform().SetPosition({0, 0, 0});  // moved between frames, as an update would
    Frames(1);
    // The point alone records updates, so a single update line must close the list, after both
    // enters.
    EXPECT_EQ(Take(), (Lines{"point enter tool", "tool enter point", "point update"}));
}

TEST_F(TriggerSystemTest, CallbacksFollowColliderCreationOrder) {
    // The tool is created first, so it is the older side of both pairs and hears each enter before
    // its partner. It starts 9 units away so that both pairs begin in the same frame. There the
    // distance is 0.15 and the radii add up to 0.3.
    GameObject& tool = Circle("tool", {9, 0}, 0.2f, false);
    Circle("second", {0.15f, 0}, 0.1f, true);
    Circle("first", {-0.15f, 0}, 0.1f, true);  // created later: told later
    Frames(1);
    tool.GetTransform().SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"tool enter second", "second enter tool", "tool enter first",
                             "first enter tool"}));
}

TEST_F(TriggerSystemTest, DeactivatedObjectLeavesAtOnceAndOnlyTheOtherSideHearsIt) {
    Circle("point", {0, 0}, 0.5f, true);
    GameObject& tool = Circle("tool", {0.3f, 0}, 0.5f, false);
    Frames(1);
    Take();

    // The exit is sent from inside SetActive, with no frame in between. The tool's own probe is on
    // the inactive object and hears nothing, unlike a probe whose object only loses its collider.
    tool.SetActive(false);
    EXPECT_EQ(Take(), Lines{"point exit tool"});
    // The pair was already closed by the call above, so the following frames must not report the
    // exit a second time.
    Frames(2);
    EXPECT_EQ(Take(), Lines{});

    tool.SetActive(true);  // back while still overlapping: a fresh enter
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"point enter tool", "tool enter point"}));
}

TEST_F(TriggerSystemTest, DisabledColliderLeavesAndItsOwnObjectHearsTheExitToo) {
    GameObject& point = Circle("point", {0, 0}, 0.5f, true);
    Circle("tool", {0.3f, 0}, 0.5f, false);
    Frames(1);
    Take();
    // Only the collider is switched off. The object stays active, so its probe still receives the
    // exit, again before the call returns.
    point.GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"point exit tool", "tool exit point"}));
}

TEST_F(TriggerSystemTest, DestroyedObjectLeavesWithAnExitToTheSurvivor) {
    Circle("point", {0, 0}, 0.5f, true);
    GameObject& tool = Circle("tool", {0.3f, 0}, 0.5f, false);
    Frames(1);
    Take();

    GameObject::Destroy(tool);
    EXPECT_EQ(Take(), Lines{});  // deferred: still there until the end of the frame
    Frames(1);
    EXPECT_EQ(Take(), Lines{"point exit tool"});
    // Neither the pair nor the dead object's collider stays registered; the one collider left is
    // the point's.
    EXPECT_EQ(TriggerSystem::Instance().OverlapCount(), 0u);
    EXPECT_EQ(TriggerSystem::Instance().ColliderCount(), 1u);
}

TEST_F(TriggerSystemTest, DestroyingTheOtherSideInsideEnterIsSafe) {
    GameObject& point = Circle("point", {0, 0}, 0.5f, true);
    GameObject& tool = Circle("tool", {5, 0}, 0.5f, false);
    GameObject& tool2 = Circle("tool2", {5, 0}, 0.5f, false);
    // Destroys the other object at once, in the middle of the system's round of callbacks. The
    // point was created first, so it hears the enter before the tool does. The exit then arrives
    // while the enter callback is still running, and the tool's own enter has no receiver left.
    point.GetComponent<TriggerProbe>()->onEnter = [](Collider2D& other) {
        GameObject::DestroyImmediate(other.GetGameObject());
    };
    Frames(1);
    // Both tools move into reach for the same frame, so the second pair must still be handled
    // after the first one lost a member.
    tool.GetTransform().SetPosition({0.2f, 0, 0});
    tool2.GetTransform().SetPosition({-0.2f, 0, 0});
    Frames(1);
    // Each tool is gone before it hears its own enter; the point hears both leave.
    EXPECT_EQ(Take(), (Lines{"point enter tool", "point exit tool", "point enter tool2",
                             "point exit tool2"}));
    EXPECT_EQ(TriggerSystem::Instance().OverlapCount(), 0u);
    // One more frame shows that no pair with a destroyed member is left to report.
    Frames(1);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(TriggerSystemTest, ColliderAddedToAnOverlappingObjectEntersNextFrame) {
    Circle("point", {0, 0}, 0.5f, true);
    GameObject& late = GameObject::Create("late");
    late.AddComponent<TriggerProbe>();
    Frames(1);
    // Adding the collider reports nothing by itself, although the box lies inside the circle of
    // radius 0.5. The overlap is found when the next frame runs.
    late.AddComponent<BoxCollider2D>().SetSize({0.2f, 0.2f});
    EXPECT_EQ(Take(), Lines{});
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"point enter late", "late enter point"}));
}

// A thin box turned about z, and a small circle placed where only the turned box reaches.
struct RotatedBoxCase {
    const char* name;
    // Degrees about z; positive turns the box counter-clockwise, so 45 lifts its right end.
    float angle;
    Vector3 circleAt;
    bool overlaps;
};

// Joins the scene helpers of the fixture with one row of the case table per test.
class RotatedBox : public TriggerSystemTest,
                   public ::testing::WithParamInterface<RotatedBoxCase> {};

// The box reaches 2 along its length and 0.1 across it, and the probe circle adds 0.05. A result
// that ignored the rotation would fail the turned cases.
TEST_P(RotatedBox, FollowsItsObjectsRotation) {
    GameObject& bar = GameObject::Create("bar");
    auto& box = bar.AddComponent<BoxCollider2D>();
    box.SetSize({4, 0.2f});
    box.SetTrigger(true);
    bar.GetTransform().SetLocalEulerAngles({0, 0, GetParam().angle});
    GameObject& probe = Circle("probe", GetParam().circleAt, 0.05f, false);
    Frames(1);
    EXPECT_EQ(TriggerSystem::Instance().AreOverlapping(box, *probe.GetComponent<Collider2D>()),
              GetParam().overlaps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RotatedBox,
    ::testing::Values(RotatedBoxCase{"FlatMissesTheDiagonal", 0, {1.2f, 1.2f}, false},
                      RotatedBoxCase{"TurnedLeftReachesUpRight", 45, {1.2f, 1.2f}, true},
                      RotatedBoxCase{"TurnedLeftMissesDownRight", 45, {1.2f, -1.2f}, false},
                      RotatedBoxCase{"TurnedRightReachesDownRight", -45, {1.2f, -1.2f}, true},
                      RotatedBoxCase{"UprightReachesAbove", 90, {0, 1.9f}, true},
                      RotatedBoxCase{"UprightMissesTheSide", 90, {1.0f, 0}, false},
                      RotatedBoxCase{"FlatReachesItsEnd", 0, {1.9f, 0}, true},
                      RotatedBoxCase{"FlatMissesPastItsEnd", 0, {2.2f, 0}, false}),
    CaseNamed());

// A right triangle (0,0) (2,0) (0,2) under a parent that moves, turns and scales it.
struct PolygonCase {
    const char* name;
    Vector3 parentPosition;
    // Degrees about z, as for the box.
    float parentAngle;
    float parentScale;
    // A world position: the probe has no parent, so the parent's transform does not move it.
    Vector3 probeAt;
    bool overlaps;
};

class PolygonPlacement : public TriggerSystemTest,
                         public ::testing::WithParamInterface<PolygonCase> {};

// The polygon's object keeps its own default transform, so whatever moves, turns or scales the
// triangle comes from the parent.
TEST_P(PolygonPlacement, FollowsTheWholeParentChain) {
    const PolygonCase& c = GetParam();
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetLocalPosition(c.parentPosition);
    parent.GetTransform().SetLocalEulerAngles({0, 0, c.parentAngle});
    parent.GetTransform().SetLocalScale({c.parentScale, c.parentScale, 1});
    GameObject& shape = GameObject::Create("shape", &parent.GetTransform());
    auto& polygon = shape.AddComponent<PolygonCollider2D>();
    polygon.SetPoints({{0, 0}, {2, 0}, {0, 2}});
    polygon.SetTrigger(true);
    GameObject& probe = Circle("probe", c.probeAt, 0.05f, false);
    // Asked before any frame has run, so the collider must work from the current transforms. The
    // system has to give the same answer after a frame.
    EXPECT_EQ(polygon.Overlaps(*probe.GetComponent<Collider2D>()), c.overlaps);
    Frames(1);
    EXPECT_EQ(TriggerSystem::Instance().AreOverlapping(polygon, *probe.GetComponent<Collider2D>()),
              c.overlaps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonPlacement,
    ::testing::Values(PolygonCase{"Inside", {0, 0}, 0, 1, {0.5f, 0.5f}, true},
                      PolygonCase{"BeyondTheLongSide", {0, 0}, 0, 1, {1.5f, 1.5f}, false},
                      PolygonCase{"LeftOfTheShortSide", {0, 0}, 0, 1, {-0.3f, 0.5f}, false},
                      PolygonCase{"MovedParent", {10, 0}, 0, 1, {10.5f, 0.5f}, true},
                      PolygonCase{"TurnedParentInside", {0, 0}, 180, 1, {-0.5f, -0.5f}, true},
                      PolygonCase{"TurnedParentAwayFrom", {0, 0}, 180, 1, {0.5f, 0.5f}, false},
                      PolygonCase{"DoubledParentNowInside", {0, 0}, 0, 2, {1.5f, 1.5f}, true},
                      PolygonCase{"HalvedParentNowOutside", {0, 0}, 0, 0.5f, {0.8f, 0.4f}, false}),
    CaseNamed());

// A circle stays a circle under unequal scale. Its radius of 1 becomes 1 x 2 = 2, where the
// smaller factor would give 0.5.
TEST_F(TriggerSystemTest, CircleRadiusAndOffsetScaleWithTheObject) {
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetLocalScale({2, 0.5f, 1});  // the larger scale decides the radius
    GameObject& round = GameObject::Create("round", &parent.GetTransform());
    auto& circle = round.AddComponent<CircleCollider2D>();
    circle.SetRadius(1);
    circle.SetOffset({1, 0});  // lands at x = 2 in the world
    WorldShape shape;
    ASSERT_TRUE(circle.BuildWorldShape(shape));
    EXPECT_FLOAT_EQ(shape.center.x, 2);
    EXPECT_FLOAT_EQ(shape.radius, 2);
}

struct DegenerateCase {
    const char* name;
    std::vector<Vector2> points;
    // Part of the message the log line must contain, so each case is refused for its own reason.
    const char* problem;
};

class DegeneratePolygon : public TriggerSystemTest,
                          public ::testing::WithParamInterface<DegenerateCase> {};

// The bad polygon is a trigger with a probe and sits at the tool's centre. If it took part in the
// overlap tests, its lines would appear in the journal.
TEST_P(DegeneratePolygon, IsReportedOnceAndSkipped) {
    LogCapture log;
    GameObject& bad = GameObject::Create("bad");
    auto& polygon = bad.AddComponent<PolygonCollider2D>();
    polygon.SetPoints(GetParam().points);
    polygon.SetTrigger(true);
    bad.AddComponent<TriggerProbe>();
    Circle("tool", {0, 0}, 1, false);
    GameObject& good = Circle("good", {0.5f, 0}, 0.5f, true);  // the others still work
    // Five frames but one log line: the report must not repeat each frame.
    Frames(5);
    // Stops the test here if the count is wrong, since the next checks read the first line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("bad:PolygonCollider2D: points:"), std::string::npos);
    EXPECT_NE(log.Lines()[0].find(GetParam().problem), std::string::npos);
    EXPECT_EQ(Take(), (Lines{"tool enter good", "good enter tool"}));
    EXPECT_EQ(TriggerSystem::Instance().OverlapCount(), 1u);
    (void)good;
}

// The second and third cases have enough points but enclose nothing: four points on the line y =
// x, and a triangle with two equal corners. The last has one point more than the limit of eight.
INSTANTIATE_TEST_SUITE_P(
    Cases, DegeneratePolygon,
    ::testing::Values(DegenerateCase{"TwoPoints", {{0, 0}, {1, 0}}, "at least 3"},
                      DegenerateCase{"Collinear", {{0, 0}, {1, 1}, {2, 2}, {-1, -1}}, "no area"},
                      DegenerateCase{
                          "RepeatedPoint", {{0.1f, 0}, {0.1f, 0}, {0.1f, 0.0001f}}, "no area"},
                      DegenerateCase{"NinePoints",
                                     {{0, 0},
                                      {1, 0},
                                      {2, 0.5f},
                                      {2.5f, 1},
                                      {2, 2},
                                      {1, 2.5f},
                                      {0, 2},
                                      {-0.5f, 1},
                                      {-0.4f, 0.5f}},
                                     "at most 8"}),
    CaseNamed());

// A width of zero leaves no area even with a height of 3. The tool's circle covers the box's
// position, so the pair count of zero shows that the box was left out.
TEST_F(TriggerSystemTest, BoxWithNoSizeIsReportedOnceAndSkipped) {
    LogCapture log;
    GameObject& flat = GameObject::Create("flat");
    auto& box = flat.AddComponent<BoxCollider2D>();
    box.SetSize({0, 3});
    box.SetTrigger(true);
    Circle("tool", {0, 0}, 1, false);
    Frames(3);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("flat:BoxCollider2D: size:"), std::string::npos);
    EXPECT_EQ(TriggerSystem::Instance().OverlapCount(), 0u);
}

}  // namespace vb::test
