/*
 * Drives a BezierPath with control points whose lengths and positions can be worked out by hand,
 * then compares its answers with those numbers. Each test sets the points first and asks
 * afterwards, since length and position both derive from them. The fixture supplies one path on
 * its own object, and the parameterised cases at the end reuse it to pin down what happens to
 * distances beyond either end.
 */
#include <cmath>

#include "engine/animation/BezierPath.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/storage/LogCapture.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace vb::test {

class BezierPathTest : public EngineFixture {
protected:
    // Made while the fixture is constructed, after the EngineFixture base and before SetUp runs.
    BezierPath& path = GameObject::Create("path").AddComponent<BezierPath>();
};

// The tolerance bounds each axis separately, not the distance between the points. A tolerance of 0
// demands equality.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(BezierPathTest, StraightSegmentIsMeasuredByArcLengthNotByParameter) {
    // Handles bunched at the start: the parameter runs unevenly, distances must not.
    path.SetControlPoints({{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {3, 0, 0}});
    EXPECT_NEAR(path.Length(), 3, 1e-4f);
    ExpectNear(path.PointAtDistance(0), {0, 0, 0}, 1e-5f);
    ExpectNear(path.PointAtDistance(1.5f), {1.5f, 0, 0}, 2e-3f);
    ExpectNear(path.PointAtDistance(2.25f), {2.25f, 0, 0}, 2e-3f);
    // At parameter 0.5 the cubic gives x = (0 + 3 * 0.1 + 3 * 0.2 + 3) / 8 = 0.4875, while half
    // the distance is at 1.5.
    EXPECT_LT(path.PointOnSegment(0, 0.5f).x, 1.0f);  // the parameter midpoint lags behind
}

TEST_F(BezierPathTest, QuarterCircleCurveHasTheArcsLengthAndMidpoint) {
    constexpr float R = 2;
    constexpr float K = 0.5522847f * R;  // handle length that makes a cubic hug a circle
    path.SetControlPoints({{R, 0, 0}, {R, K, 0}, {K, R, 0}, {0, R, 0}});
    EXPECT_NEAR(path.Length(), Mathf::PI * R / 2, 2e-3f);
    // Halfway round, x and y are both R * cos 45° = 2 / sqrt(2) = sqrt(2).
    float half = std::sqrt(2.0f);
    ExpectNear(path.PointAtDistance(path.Length() / 2), {half, half, 0}, 2e-3f);
    // STAY is named because WRAP settles a distance equal to the length on the start of the path.
    ExpectNear(path.PointAtDistance(path.Length(), EndOfPath::STAY), {0, R, 0}, 1e-4f);
}

TEST_F(BezierPathTest, SegmentsJoinEndToEnd) {
    // Seven points make two segments because (1, 0, 0) both ends the first and starts the second:
    // 3 * 2 + 1. Distance 1.5 uses up the first segment and goes half a unit up the next.
    path.SetControlPoints({{0, 0, 0},
                           {1.0f / 3, 0, 0},
                           {2.0f / 3, 0, 0},
                           {1, 0, 0},
                           {1, 1.0f / 3, 0},
                           {1, 2.0f / 3, 0},
                           {1, 1, 0}});
    EXPECT_EQ(path.SegmentCount(), 2);
    EXPECT_NEAR(path.Length(), 2, 1e-4f);
    ExpectNear(path.PointAtDistance(0.5f), {0.5f, 0, 0}, 1e-4f);
    ExpectNear(path.PointAtDistance(1.5f), {1, 0.5f, 0}, 1e-4f);
}

// The points are set before the object moves, so the length and positions have to take in later
// transform changes. Distances count in world units: at scale 2 the length is 6, and distance 3 is
// local x 1.5, which lands on 10 + 1.5 * 2 = 13. Turned by 90 degrees, the same offset of 3 points
// along y.
TEST_F(BezierPathTest, LocalPointsFollowTheObjectEvenAfterItMoves) {
    path.SetControlPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    path.SetSpace(PathSpace::LOCAL);
    Transform& t = path.GetTransform();
    t.SetLocalPosition({10, 0, 0});
    t.SetLocalScale({2, 2, 1});
    EXPECT_NEAR(path.Length(), 6, 1e-3f);
    ExpectNear(path.PointAtDistance(3), {13, 0, 0}, 1e-3f);
    t.SetLocalEulerAngles({0, 0, 90});
    ExpectNear(path.PointAtDistance(3), {10, 3, 0}, 1e-3f);
}

TEST_F(BezierPathTest, IncompleteSegmentsAreReportedOnceAndIgnored) {
    LogCapture log;
    // Four points complete one segment; the fifth starts another that lacks its remaining points,
    // so it must not lengthen the path.
    path.SetControlPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {9, 9, 0}});
    EXPECT_NEAR(path.Length(), 3, 1e-4f);
    ExpectNear(path.PointAtDistance(3, EndOfPath::STAY), {3, 0, 0}, 1e-4f);
    // Both queries above together leave a single line.
    EXPECT_EQ(log.Lines().size(), 1u);
    path.SetControlPoints({{4, 5, 0}});
    EXPECT_EQ(path.Length(), 0);
    // With one point there is no segment to walk, so whatever the distance the answer is that
    // point, exactly.
    ExpectNear(path.PointAtDistance(7), {4, 5, 0}, 0);
    EXPECT_EQ(log.Lines().size(), 2u);
}

struct EndCase {
    const char* name;
    EndOfPath rule;
    float distance;
    float expectedX;
};

// BezierPathTest is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class EndOfPathRule : public BezierPathTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndOfPathRule, SettlesDistancesOutsideThePath) {
    path.SetControlPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});  // length 3 along x
    ExpectNear(path.PointAtDistance(GetParam().distance, GetParam().rule),
               {GetParam().expectedX, 0, 0}, 1e-3f);
}

// On a length of 3, WRAP repeats every 3: 6.5 - 6 = 0.5 and -1 + 3 = 2. TURN_BACK repeats every 6,
// there and back: 4 gives 6 - 4 = 2, 7 gives 1, and -1 mirrors to 1. STAY clamps to 0..3. The
// exact end tells the first two apart: WRAP gives 0, TURN_BACK 3.
INSTANTIATE_TEST_SUITE_P(
    Rules, EndOfPathRule,
    ::testing::Values(EndCase{"WrapInside", EndOfPath::WRAP, 1.5f, 1.5f},
                      EndCase{"WrapPastTheEnd", EndOfPath::WRAP, 4, 1},
                      EndCase{"WrapTwiceRound", EndOfPath::WRAP, 6.5f, 0.5f},
                      EndCase{"WrapBeforeTheStart", EndOfPath::WRAP, -1, 2},
                      EndCase{"WrapAtTheEnd", EndOfPath::WRAP, 3, 0},
                      EndCase{"TurnBackInside", EndOfPath::TURN_BACK, 1.5f, 1.5f},
                      EndCase{"TurnBackAtTheEnd", EndOfPath::TURN_BACK, 3, 3},
                      EndCase{"TurnBackPastTheEnd", EndOfPath::TURN_BACK, 4, 2},
                      EndCase{"TurnBackToTheStart", EndOfPath::TURN_BACK, 6, 0},
                      EndCase{"TurnBackOnTheSecondRun", EndOfPath::TURN_BACK, 7, 1},
                      EndCase{"TurnBackBeforeTheStart", EndOfPath::TURN_BACK, -1, 1},
                      EndCase{"StayInside", EndOfPath::STAY, 1.5f, 1.5f},
                      EndCase{"StayPastTheEnd", EndOfPath::STAY, 4, 3},
                      EndCase{"StayFarPastTheEnd", EndOfPath::STAY, 100, 3},
                      EndCase{"StayBeforeTheStart", EndOfPath::STAY, -1, 0}),
    CaseNamed());

}  // namespace vb::test
