/*
 * Loads the game's real doll template and doll records and checks rules that the content itself
 * has to meet. One case builds a doll, puts items on it and compares the sorting orders of its
 * parts. The other walks through eight dolls and compares each play record with its lobby record.
 * A failure here may therefore come from edited assets as well as from code.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/EngineContentTypes.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/storage/LogCapture.h"
#include "game/content/GameContentTypes.h"
#include "game/doll/DollController.h"
#include "game/doll/DollDataSO.h"
#include "game/doll/ItemWearable.h"
#include "support/EngineFixture.h"

namespace vb::test {

using Slot = Configs::WEARABLE_SLOT;

// The game's own doll template and doll records, as the play controller and the lobby get them.
class DollContentTest : public EngineFixture {
protected:
    DollContentTest() {
        // Types are registered and the root is set before anything is loaded, since the tests load
        // templates and records from the first line on.
        EngineContentTypes::Register(TypeRegistry::Global());
        GameContentTypes::Register();
        Resources::SetRoot(Resources::DefaultRoot());
    }
    DollController& MakeDoll() {
        auto tmpl = Resources::Load<Template>("Prefabs/Doll/Doll");
        EXPECT_TRUE(tmpl);
        return *tmpl->Instantiate()->GetComponent<DollController>();
    }
    // The folder picks the kind of record: Doll("Lobby", 3) loads DollConfig/Lobby/Doll_3.
    static std::shared_ptr<const DollDataSO> Doll(const std::string& folder, int k) {
        return Resources::Load<DollDataSO>("DollConfig/" + folder + "/Doll_" + std::to_string(k));
    }
    // The object must carry a SpriteRenderer; a higher order is drawn later and so on top.
    static int Order(const GameObject& object) {
        return object.GetComponent<SpriteRenderer>()->SortingOrder();
    }
    LogCapture logs;
};

TEST_F(DollContentTest, TheTemplateDrawsHairBehindBlushUnderEyesNecklaceUnderChin) {
    DollController& doll = MakeDoll();
    ASSERT_GE(doll.SlotCount(), 14);
    for (int i = 0; i < doll.SlotCount(); ++i) EXPECT_TRUE(doll.GetSlotParent(i)) << i;
    const int body = doll.BodyRenderer()->SortingOrder();
    const int head = doll.HeadRenderer()->SortingOrder();
    auto data = Doll("GamePlay", 0);
    ASSERT_TRUE(data);
    // Entry 0 is what the doll arrives in, so entry 1 is the first item to choose. at() throws if
    // the list is too short.
    auto first = [&](Slot slot) { return data->GetListItem(slot).at(1); };
    doll.CreateSlotVisual(first(Slot::HAIR), false, false);  // a catalog hairdo with a back
    doll.CreateSlotVisual(first(Slot::CHEEK), false, false);
    doll.CreateSlotVisual(first(Slot::EYES), false, false);
    doll.CreateSlotVisual(first(Slot::NECK), false, false);
    // From here slots are given by number: 4 is the hair, 0 the cheeks, 1 the eyes and 11 the
    // neck.
    ItemWearable* hair = doll.GetCurrentItem(4);
    ASSERT_TRUE(hair && hair->GetTransform().ChildCount() > 0);
    // The hair's first child is its back part, which lies behind the body while the hair itself
    // lies over the head. Together with the checks below, the order from back to front is: back
    // hair, body, necklace, head, blush, eyes.
    EXPECT_LT(Order(hair->GetTransform().GetChild(0)->GetGameObject()), body);
    EXPECT_GT(hair->Renderer()->SortingOrder(), head);
    EXPECT_LT(doll.GetCurrentItem(0)->Renderer()->SortingOrder(),
              doll.GetCurrentItem(1)->Renderer()->SortingOrder());
    EXPECT_GT(doll.GetCurrentItem(0)->Renderer()->SortingOrder(), head);
    EXPECT_LT(doll.GetCurrentItem(11)->Renderer()->SortingOrder(), head);
    EXPECT_GT(doll.GetCurrentItem(11)->Renderer()->SortingOrder(), body);
    // Care overlays lie on the head, under the make-up, and start hidden.
    for (const char* name : {"Dirty", "FacialHair", "FacialGel", "IcRandom"}) {
        Transform* overlay = doll.GetTransform().Find(name);
        ASSERT_TRUE(overlay) << name;
        EXPECT_FALSE(overlay->GetGameObject().ActiveSelf()) << name;
    }
    EXPECT_GT(Order(doll.GetTransform().Find("Dirty")->GetGameObject()), head);
    // Loading and dressing must not log anything. The message is evaluated on failure alone, when
    // there is a first line to show.
    EXPECT_TRUE(logs.Lines().empty()) << logs.Lines().front();
}

TEST_F(DollContentTest, EveryDollArrivesSadAndHasAWardrobe) {
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        auto play = Doll("GamePlay", k);
        auto lobby = Doll("Lobby", k);
        ASSERT_TRUE(play && lobby);
        const auto& eyes = play->GetListItem(Slot::EYES);
        ASSERT_GE(eyes.size(), 2u);
        // The position carries meaning: entry 0 is the sad look on arrival and entry 1 the happy
        // one, each named after its own doll.
        EXPECT_EQ(eyes[0]->AssetName(), "Eyes_Sad_" + std::to_string(k));
        EXPECT_EQ(eyes[1]->AssetName(), "Eyes_Happy_" + std::to_string(k));
        EXPECT_EQ(play->GetListItem(Slot::HAIR)[0]->AssetName(),
                  "Hair_Arrival_" + std::to_string(k));
        EXPECT_EQ(play->Sequence()->AssetName(), "Doll_" + std::to_string(k));
        // The lobby preview wears what the doll arrives in, and nothing else.
        for (int s = 0; s <= 13; ++s) {
            const Slot slot = static_cast<Slot>(s);
            // A slot is worn on arrival exactly when DEFAULT_SLOT lists it.
            const bool dressed =
                std::find(Configs::DEFAULT_SLOT.begin(), Configs::DEFAULT_SLOT.end(), slot) !=
                Configs::DEFAULT_SLOT.end();
            // Checks both directions: a default slot must have a lobby item, and any other slot
            // must have none.
            EXPECT_EQ(lobby->GetListItem(slot).empty(), !dressed) << s;
            if (dressed) {
                // Both records must open with the same item, or the doll would look different in
                // the lobby and at the start of play.
                EXPECT_EQ(lobby->GetListItem(slot)[0], play->GetListItem(slot)[0]) << s;
            }
        }
        // Every slot offers catalog items in three colours, a few of them for a reward.
        for (int s = 0; s <= 13; ++s) {
            const auto& list = play->GetListItem(static_cast<Slot>(s));
            ASSERT_FALSE(list.empty()) << s;
            // Counted anew for each slot, so a slot rich in rewards cannot make up for one
            // without.
            int rewards = 0;
            for (const auto& item : list) {
                // Images and palette colours are checked separately, because an item could have
                // enough of one and too few of the other.
                EXPECT_GE(item->Image().size(), 3u) << item->AssetName();
                EXPECT_GE(item->ColorPalette().size(), 3u) << item->AssetName();
                rewards += item->IsReward();
            }
            EXPECT_GE(rewards, 1) << s;
        }
    }
}

}  // namespace vb::test
