/*
 * Checks how an item worn by the doll is drawn: the sprite, sorting order, tint and placement of
 * the item and of its child pieces, and how these hold through changes of variant and tucking; one
 * test times the sparkle instead. Items go on through CreateSlotVisual and are fetched from slot
 * 4. UpdateSlotVisual redraws the same object, but another CreateSlotVisual replaces it, so
 * references to the item or its pieces must then be fetched again.
 */
#include "engine/core/Engine.h"
#include "game/doll/BlinkEffect.h"
#include "game/doll/ItemSubPiece.h"
#include "tests/game/doll/DollFixture.h"

namespace vb::test {

class ItemWearableTest : public DollFixture {
protected:
    static SpriteRenderer* Piece(ItemWearable& item, int index) {
        return item.GetTransform().GetChild(index)->GetGameObject().GetComponent<SpriteRenderer>();
    }
};

TEST_F(ItemWearableTest, MainSpriteAtItsOffsetPiecesInTheirOwnBands) {
    DollController& doll = MakeDoll();
    doll.CreateSlotVisual(Item("Hair/HairBob"), false, false);
    ItemWearable& hair = *doll.GetCurrentItem(4);
    EXPECT_EQ(hair.Renderer()->GetSprite(), Art("Bob_0"));
    EXPECT_EQ(hair.Renderer()->SortingOrder(), 43);  // HAIR 40 + offset 3
    // Stops the test here if a piece is missing, since the lines below reach for children 0 and 1.
    ASSERT_EQ(hair.GetTransform().ChildCount(), 2);
    EXPECT_EQ(Piece(hair, 0)->SortingOrder(), 0);   // HAIR_BACK, no offset
    // A piece takes the band of its own slot and not the item's offset: 45, where adding the 3
    // would give 48.
    EXPECT_EQ(Piece(hair, 1)->SortingOrder(), 45);  // HAIR_TANGLE
    EXPECT_EQ(Piece(hair, 0)->GetSprite(), Art("BobBack_0"));
    auto* marker = Piece(hair, 1)->GetGameObject().GetComponent<ItemSubPiece>();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->index, 1);
    EXPECT_EQ(marker->Data, Item("Hair/HairBob"));
    EXPECT_EQ(Piece(hair, 1)->GetGameObject().Name(), "SubPiece");

    // An item record without pieces makes no children.
    doll.CreateSlotVisual(Item("Hair/HairPlain"), false, false);
    // Fetched anew, because `hair` referred to the bob that this hairdo has just replaced.
    EXPECT_EQ(doll.GetCurrentItem(4)->GetTransform().ChildCount(), 0);
    EXPECT_EQ(doll.GetCurrentItem(4)->Renderer()->SortingOrder(), 40);
}

TEST_F(ItemWearableTest, PiecesFollowTheItemsPlaceAndScaleButNotItsRotation) {
    DollController& doll = MakeDoll();
    doll.CreateSlotVisual(Item("Hair/HairBob"), false, false);
    ItemWearable& hair = *doll.GetCurrentItem(4);
    Transform& back = Piece(hair, 0)->GetTransform();
    EXPECT_EQ(back.LocalScale(), Vector3::One());  // the recorded scale 3 is not applied
    EXPECT_EQ(back.LocalPosition(), Vector3(0, -1, 0));
    // The item is rotated 30 degrees under an unrotated slot; the piece stays upright.
    EXPECT_NEAR(hair.GetTransform().EulerAngles().z, 30, 1e-3);
    // A tiny negative angle may be read back as just under 360, so both ends of the circle count
    // as upright.
    const float z = back.EulerAngles().z;
    EXPECT_TRUE(std::fabs(z) < 1e-3 || std::fabs(z - 360) < 1e-3) << z;
    // Scale 2 of the item doubles the piece's world size.
    EXPECT_NEAR(back.LossyScale().x, 2, 1e-4);
}

TEST_F(ItemWearableTest, AColourChangeReusesThePiecesAndSwapsTheirSprites) {
    DollController& doll = MakeDoll();
    doll.CreateSlotVisual(Item("Hair/HairBob"), false, false);
    ItemWearable& hair = *doll.GetCurrentItem(4);
    // Kept to compare addresses after each change: a piece that was destroyed and made again would
    // show up as a different renderer.
    SpriteRenderer* back = Piece(hair, 0);
    SpriteRenderer* tangle = Piece(hair, 1);
    // Counted over the whole engine, so a renderer left behind or added anywhere is noticed, not
    // just one under this item.
    const size_t objects = Engine::Instance().FindAll<SpriteRenderer>().size();
    const std::pair<int, const char*> cases[] = {{2, "2"}, {1, "1"}, {0, "0"}};
    for (const auto& [variant, suffix] : cases) {
        SCOPED_TRACE(variant);
        doll.UpdateSlotVisual(4, variant);
        EXPECT_EQ(hair.Variant(), variant);
        EXPECT_EQ(hair.Renderer()->GetSprite(), Art(std::string("Bob_") + suffix));
        EXPECT_EQ(Piece(hair, 0), back);
        EXPECT_EQ(Piece(hair, 1), tangle);
        EXPECT_EQ(back->GetSprite(), Art(std::string("BobBack_") + suffix));
        // One sprite only: it keeps the one variant 0 gave it.
        EXPECT_EQ(tangle->GetSprite(), Art("BobTangle_0"));
        EXPECT_EQ(Engine::Instance().FindAll<SpriteRenderer>().size(), objects);
    }
}

TEST_F(ItemWearableTest, LockAndFrontLastThroughAColourChange) {
    DollController& doll = MakeDoll();
    doll.CreateSlotVisual(Item("Hair/HairBob"), true, false);
    ItemWearable& hair = *doll.GetCurrentItem(4);
    // Moves the item and its pieces up by 100 alike: 43 becomes 143, 0 becomes 100, 45 becomes
    // 145. The colour change comes after it, so a redraw that reset order or tint would fail
    // below.
    hair.SetItemFront();
    doll.UpdateSlotVisual(4, 1);
    EXPECT_EQ(hair.Renderer()->GetColor(), DollController::LOCK_TINT);
    EXPECT_EQ(Piece(hair, 0)->GetColor(), DollController::LOCK_TINT);
    EXPECT_EQ(Piece(hair, 1)->GetColor(), DollController::LOCK_TINT);
    EXPECT_EQ(hair.Renderer()->SortingOrder(), 143);
    EXPECT_EQ(Piece(hair, 0)->SortingOrder(), 100);
    EXPECT_EQ(Piece(hair, 1)->SortingOrder(), 145);
}

TEST_F(ItemWearableTest, SparkleIsGoneOneSecondAfterItIsShown) {
    DollController& doll = MakeDoll();
    // With the doll away from the origin, a sparkle placed relative to her instead of in world
    // space would miss (1, 2, 0).
    doll.GetTransform().SetPosition({3, 0, 0});
    doll.ShowBlinkEffect({1, 2, 0});
    auto effects = Engine::Instance().FindAll<BlinkEffect>();
    ASSERT_EQ(effects.size(), 1u);
    // A Ref turns false once its object is destroyed, so it can still be asked after the sparkle
    // has gone; a raw pointer could not.
    Ref<BlinkEffect> effect = effects[0];
    EXPECT_EQ(effect->GetGameObject().Parent(), &doll.GetGameObject());
    EXPECT_EQ(effect->GetTransform().Position(), Vector3(1, 2, 0));
    // The two checks stand on either side of the one-second mark, so neither depends on what
    // happens in the frame that lands exactly on it.
    Frames(3, 0.25f);  // 0.75 s
    EXPECT_TRUE(effect);
    Frames(2, 0.25f);  // 1.25 s
    EXPECT_FALSE(effect);
}

TEST_F(ItemWearableTest, TuckedHairShowsItsTuckedFrontUntilLetDown) {
    DollController& doll = MakeDoll();
    doll.CreateSlotVisual(Item("Hair/HairBob"), false, false);
    doll.TuckHair(true);
    ItemWearable& hair = *doll.GetCurrentItem(4);
    EXPECT_EQ(hair.Renderer()->GetSprite(), Art("BobTucked_0"));
    EXPECT_EQ(Piece(hair, 0)->GetSprite(), Art("BobBack_0"));  // the back piece stays
    // A colour change keeps the hair tucked; a variant without a tucked sprite shows its front.
    const std::pair<int, const char*> cases[] = {
        {1, "BobTucked_1"}, {2, "Bob_2"}, {0, "BobTucked_0"}};
    // Variant 0 comes after the one that falls back to its front, which shows that the fallback
    // does not let the hair down.
    for (const auto& [variant, sprite] : cases) {
        doll.UpdateSlotVisual(4, variant);
        EXPECT_EQ(hair.Renderer()->GetSprite(), Art(sprite)) << variant;
    }
    doll.TuckHair(false);
    EXPECT_EQ(hair.Renderer()->GetSprite(), Art("Bob_0"));
    EXPECT_FALSE(hair.IsTucked());
}

TEST_F(ItemWearableTest, HairPutOnWhileTuckedIsTuckedToo) {
    DollController& doll = MakeDoll();
    doll.TuckHair(true);  // no hair worn yet: nothing to tuck, the doll remembers
    doll.CreateSlotVisual(Item("Hair/HairPlain"), false, false);
    EXPECT_EQ(doll.GetCurrentItem(4)->Renderer()->GetSprite(), Art("Plain_0"));  // none to show
    // The plain hair had no tucked sprite to show, yet the next hairdo still comes out tucked: the
    // state outlives the item.
    doll.CreateSlotVisual(Item("Hair/HairBob"), false, false);
    EXPECT_EQ(doll.GetCurrentItem(4)->Renderer()->GetSprite(), Art("BobTucked_0"));
    doll.TuckHair(false);
    // A fresh bob, not the one just let down, so this checks that the doll has forgotten the tuck
    // as well.
    doll.CreateSlotVisual(Item("Hair/HairBob"), false, false);
    EXPECT_EQ(doll.GetCurrentItem(4)->Renderer()->GetSprite(), Art("Bob_0"));
}

}  // namespace vb::test
