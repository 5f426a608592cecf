#include "engine/ui/Text.h"
#include "tests/game/doll/DollFixture.h"

namespace vb::test {

class DollControllerTest : public DollFixture {};

TEST_F(DollControllerTest, SlotIndicesShareTheHairAndHandParents) {
    const std::pair<Slot, int> cases[] = {
        {Slot::CHEEK, 0},       {Slot::HAIR, 4},       {Slot::HAIR_BACK, 4},
        {Slot::HAIR_TANGLE, 4}, {Slot::BODY_UPPER, 5}, {Slot::SHOE, 8},
        {Slot::FACIAL, 12},     {Slot::HAND, 13},      {Slot::HAND_LOWER, 13}};
    for (const auto& [slot, index] : cases) {
        SCOPED_TRACE(Index(slot));
        EXPECT_EQ(DollController::GetWearableSlot(slot), index);
    }
}

TEST_F(DollControllerTest, PuttingOnReplacesTheSlotsItemAtOnce) {
    DollController& doll = MakeDoll();
    ASSERT_EQ(doll.SlotCount(), 14);
    doll.CreateSlotVisual(Item("Hair/HairBob"), false, false);
    Ref<ItemWearable> first = doll.GetCurrentItem(4);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetGameObject().Name(), "HairBob");
    EXPECT_EQ(first->GetGameObject().Parent(), doll.GetSlotParent(4));
    // Local placement from the record, relative to the slot parent.
    EXPECT_EQ(first->GetTransform().LocalPosition(), Vector3(0.5f, 1, 0));

    // A hair-back item goes into the hair slot too: the hair and its pieces are gone now,
    // not at the end of the frame.
    doll.CreateSlotVisual(Item("Hair/Ponytail"), false, false);
    EXPECT_FALSE(first);
    Transform& hair = doll.GetSlotParent(4)->GetTransform();
    ASSERT_EQ(hair.ChildCount(), 1);
    EXPECT_EQ(hair.GetChild(0)->GetGameObject().Name(), "Ponytail");
    EXPECT_EQ(doll.GetCurrentItem(4),
              hair.GetChild(0)->GetGameObject().GetComponent<ItemWearable>());
    EXPECT_TRUE(doll.CheckExistItem(Item("Hair/Ponytail"), 4));
    EXPECT_FALSE(doll.CheckExistItem(Item("Hair/HairBob"), 4));
    EXPECT_FALSE(doll.CheckExistItem(Item("Hair/Ponytail"), 5));

    // A lower hand item shares the hand slot.
    doll.CreateSlotVisual(Item("Hand/Bangle"), false, false);
    EXPECT_TRUE(doll.CheckExistItem(Item("Hand/Bangle"), 13));
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(DollControllerTest, ADressHidesTheLowerClothesUntilATopIsPutOn) {
    DollController& doll = MakeDoll();
    EXPECT_FALSE(doll.CheckWearingDress());  // bare upper slot
    doll.CreateSlotVisual(Item("Lower/Jeans"), false, false);
    doll.CreateSlotVisual(Item("Upper/Dress"), false, false);
    EXPECT_TRUE(doll.CheckWearingDress());
    EXPECT_FALSE(Shown(doll.GetCurrentItem(6)));
    doll.CreateSlotVisual(Item("Upper/Top"), false, false);
    EXPECT_FALSE(doll.CheckWearingDress());
    EXPECT_TRUE(Shown(doll.GetCurrentItem(6)));

    // The rule acts when the covering item goes on: a lower item put on under a dress shows.
    doll.CreateSlotVisual(Item("Upper/Dress"), false, false);
    doll.CreateSlotVisual(Item("Lower/Skirt"), false, false);
    EXPECT_TRUE(Shown(doll.GetCurrentItem(6)));
    // A skirt flag on a lower item never makes it a dress.
    EXPECT_TRUE(doll.CheckWearingDress());
}

TEST_F(DollControllerTest, LegWearHidesOnlyTheDefaultShoes) {
    DollController& doll = MakeDoll();
    UseFixtureRules(doll);
    doll.CreateSlotVisual(Item("Shoe/Slippers"), false, false);  // the doll's default pair
    doll.CreateSlotVisual(Item("Leg/Tights"), false, false);
    EXPECT_FALSE(Shown(doll.GetCurrentItem(8)));
    // Hidden default shoes stay hidden when the leg wear changes.
    doll.CreateSlotVisual(Item("Leg/Socks"), false, false);
    EXPECT_FALSE(Shown(doll.GetCurrentItem(8)));
    // A change of shoes shows the new pair, and further leg wear leaves a chosen pair on.
    doll.CreateSlotVisual(Item("Shoe/Sneakers"), false, false);
    EXPECT_TRUE(Shown(doll.GetCurrentItem(8)));
    doll.CreateSlotVisual(Item("Leg/Tights"), false, false);
    EXPECT_TRUE(Shown(doll.GetCurrentItem(8)));
}

TEST_F(DollControllerTest, SparkleOnlyWhenThePartnerSlotIsWorn) {
    DollController& doll = MakeDoll();
    UseFixtureRules(doll);
    const std::pair<const char*, int> cases[] = {
        {"Leg/Tights", 0},  // no shoes: the leg rule ends early
        {"Upper/Top", 0},   // no lower clothes: likewise
        {"Shoe/Boots", 1},  // shoes have no partner rule
        {"Leg/Socks", 2},   // shoes now worn
        {"Lower/Jeans", 3}, {"Upper/Dress", 4},
    };
    for (const auto& [path, sparkles] : cases) {
        SCOPED_TRACE(path);
        doll.CreateSlotVisual(Item(path), false, true);
        EXPECT_EQ(SparkleCount(), sparkles);
    }
    // Each sparkle sits at its item, under the doll, and is gone a second later.
    Seconds(1.0f);
    Frames(2);
    EXPECT_EQ(SparkleCount(), 0);
}

TEST_F(DollControllerTest, BlushWaitsForTheCheekStepInThePlayScene) {
    struct Case {
        const char* scene;
        bool painted;
        bool shown;
    };
    const Case cases[] = {{"Main", false, false}, {"Main", true, true}, {"GD", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.painted ? " painted" : " not painted"));
        EnterScene(c.scene);
        DollController& doll = MakeDoll();
        UseFixtureRules(doll);
        cheekPainted = c.painted;
        doll.CreateSlotVisual(Item("Cheek/Blush"), false, false);
        EXPECT_EQ(Shown(doll.GetCurrentItem(0)), c.shown);
    }
}

TEST_F(DollControllerTest, ScoreCountsUpSlowlyAtBothEnds) {
    // Quarter-second frames are exact in binary; a half (48.5) goes to the even 48.
    struct Case {
        int score;
        std::vector<std::string> texts;  // after frames 1 to 9
    };
    const Case cases[] = {
        {97, {"4", "15", "31", "48", "66", "82", "93", "97", "97"}},
        {0, {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        DollController& doll = MakeDoll();
        doll.InitScore(c.score);
        ASSERT_TRUE(doll.ScoreText());
        EXPECT_TRUE(doll.ScoreText()->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(doll.ScoreText()->GetText(), "0");
        std::vector<std::string> seen;
        for (size_t i = 0; i < c.texts.size(); ++i) {
            Frames(1, 0.25f);
            seen.push_back(doll.ScoreText()->GetText());
        }
        EXPECT_EQ(seen, c.texts);
    }
}

TEST_F(DollControllerTest, LockTintsBodyAndHeadAndOffsetLiftsEverything) {
    DollController& doll = MakeDoll();
    doll.CreateSlotVisual(Item("Upper/Top"), false, false);
    doll.CreateSlotVisual(Item("Hair/HairBob"), true, false);
    ItemWearable* top = doll.GetCurrentItem(5);
    ItemWearable* hair = doll.GetCurrentItem(4);
    EXPECT_EQ(hair->Renderer()->GetColor(), DollController::LOCK_TINT);
    for (int i = 0; i < hair->GetTransform().ChildCount(); ++i)
        EXPECT_EQ(hair->GetTransform()
                      .GetChild(i)
                      ->GetGameObject()
                      .GetComponent<SpriteRenderer>()
                      ->GetColor(),
                  DollController::LOCK_TINT);

    doll.LockDoll(true);
    EXPECT_EQ(doll.BodyRenderer()->GetColor(), DollController::LOCK_TINT);
    EXPECT_EQ(doll.HeadRenderer()->GetColor(), DollController::LOCK_TINT);
    EXPECT_EQ(top->Renderer()->GetColor(), Color::White());  // items are not touched
    doll.LockDoll(false);
    EXPECT_EQ(doll.BodyRenderer()->GetColor(), Color::White());

    doll.SetDollOffset();
    doll.SetDollOffset();
    EXPECT_EQ(doll.BodyRenderer()->SortingOrder(), 205);
    EXPECT_EQ(doll.HeadRenderer()->SortingOrder(), 230);
    EXPECT_EQ(top->Renderer()->SortingOrder(), 220);
    EXPECT_EQ(hair->Renderer()->SortingOrder(), 243);
    EXPECT_EQ(hair->GetTransform()
                  .GetChild(0)
                  ->GetGameObject()
                  .GetComponent<SpriteRenderer>()
                  ->SortingOrder(),
              200);
}

TEST_F(DollControllerTest, RandomDollShowsItsMarkOnABlackSilhouette) {
    DollController& doll = MakeDoll();
    GameObject* mark = doll.GetTransform().Find("Random")
                           ? &doll.GetTransform().Find("Random")->GetGameObject()
                           : nullptr;
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->ActiveSelf());
    doll.ShowDollRandom();
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_EQ(doll.BodyRenderer()->GetColor(), DollController::LOCK_TINT);
}

TEST_F(DollControllerTest, OverlaysToggle) {
    DollController& doll = MakeDoll();
    GameObject& dirt = doll.GetTransform().Find("Dirty")->GetGameObject();
    doll.ToggleDirty(true);
    EXPECT_TRUE(dirt.ActiveSelf());
    doll.ToggleFacialHair(true);
    doll.ToggleFacialGel(true);
    EXPECT_TRUE(doll.GetTransform().Find("FacialGel")->GetGameObject().ActiveSelf());
    doll.ToggleDirty(false);
    EXPECT_FALSE(dirt.ActiveSelf());
}

TEST_F(DollControllerTest, HeadsOfAnyLengthKeepTheTopEdgeOfTheTemplate) {
    DollController& doll = MakeDoll();
    // The template's head is 3 high at y 5: its top at 6.5.
    AssetRef<Sprite> body{"Sprites/Body", Art("Body")};
    AssetRef<Sprite> longHead{"Sprites/HeadLong", Art("HeadLong")};
    doll.CreateDollSkin(longHead, body);
    EXPECT_EQ(doll.HeadRenderer()->GetSprite(), Art("HeadLong"));
    EXPECT_FLOAT_EQ(doll.Head()->GetTransform().LocalPosition().y, 4.5f);
    doll.CreateDollSkin(AssetRef<Sprite>{"Sprites/Head", Art("Head")}, body);
    EXPECT_FLOAT_EQ(doll.Head()->GetTransform().LocalPosition().y, 5.0f);
}

TEST_F(DollControllerTest, BadInputLogsOnceAndDrawsNothing) {
    DollController& doll = MakeDoll();
    doll.CreateSlotVisual(nullptr, false, false);
    EXPECT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(doll.GetSlotParent(14), nullptr);
    EXPECT_EQ(logs.Lines().size(), 2u);
    EXPECT_EQ(doll.GetCurrentItem(-1), nullptr);
    doll.UpdateSlotVisual(7, 1);  // empty slot: nothing at all
    EXPECT_EQ(logs.Lines().size(), 2u);

    // An item without a sprite for the variant shows nothing.
    doll.CreateSlotVisual(Item("Neck/Broken"), false, false);
    ASSERT_TRUE(doll.GetCurrentItem(11));
    EXPECT_EQ(doll.GetCurrentItem(11)->Renderer()->GetSprite(), nullptr);
    doll.CreateSlotVisual(Item("Upper/Top"), false, false);
    doll.UpdateSlotVisual(5, 2);
    EXPECT_EQ(doll.GetCurrentItem(5)->Renderer()->GetSprite(), nullptr);
    EXPECT_EQ(logs.Lines().size(), 5u);  // the broken item twice (made, placed), the top once
    Frames(2);
}

}  // namespace vb::test
