#include "game/doll/DollReaction.h"

#include <algorithm>

#include "tests/game/doll/DollFixture.h"

namespace vb::test {

// The fixture doll with its reaction, and the bob hairdo (scale 2, 2, 1 in its record) on.
class DollReactionTest : public DollFixture {
protected:
    DollReactionTest()
        : doll(MakeDoll()), reaction(doll.GetGameObject().AddComponent<DollReaction>()) {
        doll.CreateSlotVisual(Item("Hair/HairBob"), false, false);
    }
    ItemWearable& Hair() const { return *doll.GetCurrentItem(4); }

    DollController& doll;
    DollReaction& reaction;
};

TEST_F(DollReactionTest, APopSettlesExactlyAtTheItemsRestEvenWhenInterrupted) {
    const Vector3 rest(2, 2, 1);
    const Vector3 place = Hair().GetTransform().LocalPosition();
    // A second pop (a colour change) at any moment of the first one, and one after a pick of
    // the same slot replaced the item under way.
    for (float interruptAt : {0.0f, 0.05f, 0.13f, 0.25f, 0.34f}) {
        SCOPED_TRACE(interruptAt);
        reaction.PopItem(Hair());
        Seconds(interruptAt);
        doll.UpdateSlotVisual(4, 1);
        reaction.PopItem(Hair());
        Frames(2);
        EXPECT_NE(Hair().GetTransform().LocalScale(), rest);  // visibly popping
        Seconds(0.5f);
        EXPECT_EQ(Hair().GetTransform().LocalScale(), rest);
        EXPECT_EQ(Hair().GetTransform().LocalPosition(), place);
    }
    reaction.PopItem(Hair());
    Seconds(0.1f);
    doll.CreateSlotVisual(Item("Hair/Ponytail"), false, false);
    const Vector3 ponytail = Hair().GetTransform().LocalScale();
    reaction.PopItem(Hair());
    Seconds(0.5f);
    EXPECT_EQ(Hair().GetTransform().LocalScale(), ponytail);
}

TEST_F(DollReactionTest, ACheerHopsOnTheSpotAndLandsTheDollAtRest) {
    Transform& body = doll.GetTransform();
    const Vector3 place(0.5f, -1, 0);
    const Vector3 size(1.2f, 1.2f, 1);
    body.SetLocalPosition(place);
    body.SetLocalScale(size);
    reaction.Cheer();
    float highest = place.y;
    float widest = size.x;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        highest = std::max(highest, body.LocalPosition().y);
        widest = std::max(widest, body.LocalScale().x);
        EXPECT_EQ(body.LocalPosition().x, place.x);
    }
    EXPECT_GT(highest, place.y + 0.3f);  // she leaves the floor
    EXPECT_GT(widest, size.x * 1.03f);   // and squashes
    // A second cheer in mid-air starts from where she stands, not from the air.
    reaction.Cheer();
    Seconds(0.3f);
    EXPECT_NE(body.LocalPosition(), place);
    Seconds(1.5f);
    EXPECT_EQ(body.LocalPosition(), place);
    EXPECT_EQ(body.LocalScale(), size);
}

TEST_F(DollReactionTest, ASquashKeepsTheFeetOnTheFloor) {
    Transform& body = doll.GetTransform();
    // The reaction's own ground height: where her feet are below the doll's origin.
    const float feet = -9.4f;
    auto feetHeight = [&] { return body.LocalPosition().y + feet * body.LocalScale().y - feet; };
    reaction.Cheer();
    // The crouch before the first hop: squashed, feet where they were.
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        EXPECT_NEAR(feetHeight(), 0, 1e-4f);
    }
    EXPECT_GT(body.LocalScale().x, 1.02f);
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        EXPECT_GE(feetHeight(), -1e-4f);  // never through the floor
    }
}

}  // namespace vb::test
