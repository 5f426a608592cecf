/*
 * Tests how a child's local placement and its parent's combine into a world placement, and how the
 * tree of transforms behaves when it is changed. Every test starts from the same pair, a parent
 * and a child under it, and sets the parent's position, rotation or scale before reading world
 * values back through the child. The later tests cover sibling order, activity inherited from a
 * parent and a refused cycle.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "support/EngineFixture.h"

namespace vb::test {

class TransformTest : public EngineFixture {
protected:
    // Compares the plain numbers, so equal turns written differently, such as -90 and 270 degrees,
    // do not match.
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
    // Both are made while the fixture is being constructed, after its base class; parent must stay
    // declared first because child's initializer uses it.
    Transform& parent = GameObject::Create("parent").GetTransform();
    Transform& child = GameObject::Create("child", &parent).GetTransform();
};

TEST_F(TransformTest, WorldPlacementThroughAScaledAndRotatedParent) {
    parent.SetLocalPosition({1, 2, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.Position(), {1, 4, 0});  // (1,0) scaled to (2,0), turned to (0,2)
    ExpectNear(child.EulerAngles(), {0, 0, 90});
    ExpectNear(child.LossyScale(), {2, 2, 1});
}

TEST_F(TransformTest, SetPositionRoundTripsUnderTheParent) {
    parent.SetLocalPosition({-3, 1, 0});
    parent.SetLocalEulerAngles({0, 0, 30});
    parent.SetLocalScale({0.5f, 1.5f, 1});
    child.SetPosition({4, -2, 1});
    ExpectNear(child.Position(), {4, -2, 1});
    // Works the world point out again from the stored local position, which shows that SetPosition
    // changed that one.
    ExpectNear(parent.TransformPoint(child.LocalPosition()), {4, -2, 1});
}

TEST_F(TransformTest, UnderAParentShrunkToNothingAPlacementKeepsTheLocalPosition) {
    // A popup's panel in its hidden pose: a cell made and placed in it then grows with it.
    parent.SetLocalPosition({2, 1, 0});
    // With x and y scaled to zero every local point lands on x 2, y 1, so no local position could
    // put the child at the world origin.
    parent.SetLocalScale({0, 0, 1});
    child.SetLocalPosition({3, 4, 0});
    child.SetPosition({0, 0, 0});
    ExpectNear(child.LocalPosition(), {3, 4, 0});
    Transform& made = GameObject::Create("made").GetTransform();
    made.SetParent(&parent, true);
    parent.SetLocalScale({1, 1, 1});
    // The kept local (3,4) plus the parent's (2,1) gives (5,5).
    ExpectNear(child.Position(), {5, 5, 0});
    // Keeping the world placement under a zero scale would mean dividing by zero; an infinity or
    // NaN left in the local position would show here.
    EXPECT_TRUE(std::isfinite(made.Position().x) && std::isfinite(made.Position().y));
}

TEST_F(TransformTest, ReparentKeepingOrNotKeepingTheWorldPlacement) {
    parent.SetLocalPosition({5, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 45});
    parent.SetLocalScale({2, 2, 1});
    Transform& loose = GameObject::Create("loose").GetTransform();
    loose.SetLocalPosition({1, 1, 0});
    loose.SetLocalEulerAngles({0, 0, 45});
    loose.SetParent(&parent, true);
    ExpectNear(loose.Position(), {1, 1, 0});
    ExpectNear(loose.EulerAngles(), {0, 0, 45});
    // The world scale of 1 under a parent scaled by 2 needs a local scale of 0.5.
    ExpectNear(loose.LocalScale(), {0.5f, 0.5f, 1});
    Transform& kept = GameObject::Create("kept").GetTransform();
    kept.SetLocalPosition({1, 0, 0});
    kept.SetParent(&parent, false);
    ExpectNear(kept.LocalPosition(), {1, 0, 0});
    EXPECT_EQ(kept.Parent(), &parent);
}

TEST_F(TransformTest, EulerRoundTripIncludingAFlip) {
    for (Vector3 e : {Vector3{0, 0, 270}, Vector3{0, 180, 0}, Vector3{30, 40, 50}}) {
        ExpectNear(Transform::QuatToEuler(Transform::EulerToQuat(e)), e);
    }
}

TEST_F(TransformTest, SiblingOrder) {
    Transform& second = GameObject::Create("second", &parent).GetTransform();
    Transform& third = GameObject::Create("third", &parent).GetTransform();
    EXPECT_EQ(parent.ChildCount(), 3);
    // Turns child, second, third into second, third, child; the move of third to index 0 then
    // gives third, second, child.
    child.SetAsLastSibling();
    EXPECT_EQ(parent.GetChild(0), &second);
    EXPECT_EQ(parent.GetChild(2), &child);
    third.SetSiblingIndex(0);
    EXPECT_EQ(third.GetSiblingIndex(), 0);
    EXPECT_EQ(parent.GetChild(5), nullptr);
    EXPECT_EQ(parent.Find("second"), &second);
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDisablesTheSubtree) {
    parent.GetGameObject().SetActive(false);
    Transform& other = GameObject::Create("other").GetTransform();
    EXPECT_TRUE(other.GetGameObject().ActiveInHierarchy());
    // Only the inherited state changes: the object's own flag stays on, as the last check shows.
    other.SetParent(&parent);
    EXPECT_FALSE(other.GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(other.GetGameObject().ActiveSelf());
}

TEST_F(TransformTest, NeverBecomesItsOwnAncestor) {
    // The parent is already above the child, so this would close a loop; the call must leave both
    // links as they were.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &parent);
}

}  // namespace vb::test
