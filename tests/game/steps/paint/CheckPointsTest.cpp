/*
 * Checks when an area painted with strokes counts as covered, judged by how many of its focus
 * points have been touched. Points are created as bare objects, handed to CheckPoints and touched
 * directly, without any stroke or paint step. A touch that counts also hides its point, so the
 * count and the visible points have to agree.
 */
#include "game/steps/paint/CheckPoints.h"

#include <gtest/gtest.h>

#include "game/play/FocusPoint.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace vb::test {

namespace {
struct CoverCase {
    const char* name;
    int points;
    int touched;
    bool isEnabled;
    int count;  // what counted
    bool isCovered;
};
}  // namespace

class CheckPointsTest : public EngineFixture, public ::testing::WithParamInterface<CoverCase> {
protected:
    std::vector<Ref<FocusPoint>> MakePoints(int n) {
        std::vector<Ref<FocusPoint>> points;
        for (int i = 0; i < n; ++i)
            points.emplace_back(
                GameObject::Create("P" + std::to_string(i)).AddComponent<FocusPoint>());
        return points;
    }
};

// Covered means the count has reached the number of points less two: five points need three
// touches and three need one. With two points or fewer the area is covered before anything is
// touched.
TEST_P(CheckPointsTest, EveryPointButTwoTouchedCoversTheAreaAndOnlyWhileStrokesCount) {
    const CoverCase c = GetParam();
    CheckPoints checks(c.isEnabled);
    checks.SetPoints(MakePoints(c.points));
    // Points are touched from index 0 upwards, which is why the loop below expects exactly the
    // indices under the count to be hidden.
    for (int i = 0; i < c.touched; ++i) checks.Touch(*checks.Points()[static_cast<size_t>(i)]);
    EXPECT_EQ(checks.Count(), c.count);
    EXPECT_EQ(checks.IsCovered(), c.isCovered);
    for (int i = 0; i < c.points; ++i)
        EXPECT_EQ(checks.Points()[static_cast<size_t>(i)]->GetGameObject().ActiveSelf(),
                  i >= c.count)
            << "a counted point goes, the others stay";
}

INSTANTIATE_TEST_SUITE_P(
    Cover, CheckPointsTest,
    ::testing::Values(CoverCase{"NoPoints", 0, 0, true, 0, true},
                      CoverCase{"OnePointNoneTouched", 1, 0, true, 0, true},
                      CoverCase{"TwoPointsNoneTouched", 2, 0, true, 0, true},
                      CoverCase{"ThreePointsNoneTouched", 3, 0, true, 0, false},
                      CoverCase{"FiveTwoTouched", 5, 2, true, 2, false},
                      CoverCase{"FiveThreeTouched", 5, 3, true, 3, true},
                      CoverCase{"FiveAllTouchedWhileOff", 5, 5, false, 0, false}),
    CaseNamed());

TEST_F(CheckPointsTest, RearmingShowsAndArmsEveryPointAndStartsTheCountOver) {
    CheckPoints checks(true);
    checks.SetPoints(MakePoints(4));
    for (const Ref<FocusPoint>& point : checks.Points()) {
        // Each point is disarmed as well as touched, so Rearm has both states to restore.
        point->ToggleState(false);
        checks.Touch(*point);
    }
    ASSERT_EQ(checks.Count(), 4);
    checks.Rearm();
    EXPECT_EQ(checks.Count(), 0);
    // Four points are used so that two touches are needed; with two or fewer, a count of zero
    // would still read as covered.
    EXPECT_FALSE(checks.IsCovered());
    for (const Ref<FocusPoint>& point : checks.Points()) {
        EXPECT_TRUE(point->GetGameObject().ActiveSelf());
        EXPECT_TRUE(point->IsActive());
    }
}

}  // namespace vb::test
