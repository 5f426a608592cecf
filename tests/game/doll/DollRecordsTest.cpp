/*
 * Checks doll and item records as loaded from a small content folder: which list a slot answers,
 * where step lookup ends, when an item counts as a dress, and what the editing calls write. The
 * fixture loads one doll record before each test, and the item tests load their own records by
 * path. The two editing tests first allow editing, then change a loaded record in place and clear
 * Resources at the end, since a loaded record is shared with later loads of the same path.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/storage/LogCapture.h"
#include "game/content/GameContentTypes.h"
#include "game/doll/DollDataSO.h"

namespace vb {
namespace {

using Slot = Configs::WEARABLE_SLOT;

class DollRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameContentTypes::Register();
        Resources::SetRoot(std::filesystem::path(VB_SOURCE_DIR) / "tests/fixtures/content/basic");
        doll = Resources::Load<DollDataSO>("DollConfig/Lobby/Doll_10");
        // A fatal failure here makes the test framework skip the test body, so the tests use
        // `doll` without checking it again.
        ASSERT_TRUE(doll);
    }
    // Runs even when a test stops at a failed ASSERT, so the editing switch and the content root,
    // both global, are put back either way.
    void TearDown() override {
        Resources::SetEditingAllowed(false);
        Resources::SetRoot(Resources::DefaultRoot());
    }
    // Keeps the list's order, so the comparisons below check the order of the items as well as
    // which ones are there.
    static std::vector<std::string> Names(const DollDataSO::ItemList& list) {
        std::vector<std::string> names;
        for (const auto& item : list) names.push_back(item->AssetName());
        return names;
    }
    std::shared_ptr<const DollDataSO> doll;
};

TEST_F(DollRecordsTest, SlotsWithoutAListOfTheirOwnAnswerTheCheekList) {
    for (int value : {0, 14, 15, 16, 17, -1}) {
        SCOPED_TRACE(value);
        const auto& list = doll->GetListItem(static_cast<Slot>(value));
        // GetListItem returns a reference, so equal addresses prove it is the very same list and
        // not another with equal contents.
        EXPECT_EQ(&list, &doll->GetListItem(Slot::CHEEK));
        EXPECT_EQ(Names(list), std::vector<std::string>{"Cheek_1"});
    }
}

// SHOE and HAND have a list that is empty, and they answer it as it is: having no items does not
// send a slot to the cheek list.
TEST_F(DollRecordsTest, SlotsWithAListAnswerTheirOwn) {
    const std::pair<Slot, std::vector<std::string>> cases[] = {
        {Slot::EYES, {"Eyes_1", "Eyes_2"}},
        {Slot::HAIR, {"Hair_2", "Hair_1"}},
        {Slot::BODY_UPPER, {"Top", "Dress"}},
        {Slot::BODY_LOWER, {"Skirt"}},
        {Slot::NECK, {"Bare"}},
        {Slot::SHOE, {}},
        {Slot::HAND, {}},
    };
    for (const auto& [slot, names] : cases) {
        SCOPED_TRACE(static_cast<int>(slot));
        EXPECT_EQ(Names(doll->GetListItem(slot)), names);
    }
    EXPECT_EQ(doll->BodyImg().path, "Sprites/Doll/Body");
    EXPECT_EQ(doll->HeadImg().path, "Sprites/Doll/Head");
}

TEST_F(DollRecordsTest, GetStepAnswersNothingPastTheEnd) {
    const auto& sequence = doll->Sequence();
    ASSERT_TRUE(sequence);
    ASSERT_EQ(sequence->TotalStep(), 2);
    // Steps count from 0, so with a total of 2 the index 2 is the first one past the end and gives
    // null, while index 1 is still StepB.
    EXPECT_EQ(sequence->GetStep(sequence->TotalStep()), nullptr);
    EXPECT_EQ(sequence->GetStep(sequence->TotalStep() - 1),
              Resources::Load<Template>("Templates/StepB"));
    EXPECT_EQ(sequence->GetStep(0)->AssetName(), "StepA");
}

// Being an upper item is not enough either: Top sits in the same slot as Dress and still answers
// false.
TEST_F(DollRecordsTest, OnlyAnUpperItemCanBeADress) {
    const std::pair<const char*, bool> cases[] = {
        {"ItemData/Upper/Dress", true},
        {"ItemData/Upper/Top", false},
        {"ItemData/Lower/Skirt", false},  // flag set, but a lower item is never a dress
        {"ItemData/Hair/Hair_1", false},  // likewise
    };
    for (const auto& [path, dress] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::Load<ItemWearableSO>(path)->IsSkirt(), dress);
    }
}

// Hair_1 names a preview of its own, Hair_2 has none and answers its first image, and Bare has
// neither, so its result carries no path.
TEST_F(DollRecordsTest, PreviewFallsBackToTheFirstVariant) {
    EXPECT_EQ(Resources::Load<ItemWearableSO>("ItemData/Hair/Hair_1")->PreviewImg().path,
              "Sprites/Hair/BobPreview");
    EXPECT_EQ(Resources::Load<ItemWearableSO>("ItemData/Hair/Hair_2")->PreviewImg().path,
              "Sprites/Items/Pony_0");
    EXPECT_FALSE(Resources::Load<ItemWearableSO>("ItemData/Bare")->PreviewImg().HasPath());
}

TEST_F(DollRecordsTest, AnItemReadsEveryField) {
    auto item = Resources::Load<ItemWearableSO>("ItemData/Hair/Hair_1");
    EXPECT_EQ(item->Image().size(), 3u);
    EXPECT_EQ(item->Type(), Slot::HAIR);
    EXPECT_EQ(item->Position(), Vector3(0.5f, 1.25f, 0));
    EXPECT_EQ(item->Angle(), Vector3(0, 0, 15));
    EXPECT_TRUE(item->IsReward());
    EXPECT_EQ(item->LayerOffset(), 3);
    ASSERT_EQ(item->ColorPalette().size(), 3u);
    EXPECT_EQ(item->ColorPalette()[1], Color(0, 1, 0, 1));
    ASSERT_TRUE(item->SubPieces());
    ASSERT_EQ(item->SubPieces()->size(), 1u);
    const SubPiece& piece = item->SubPieces()->front();
    EXPECT_EQ(piece.Type, Slot::HAIR_BACK);
    EXPECT_EQ(piece.Position, Vector3(0, -0.5f, 0));
    EXPECT_EQ(piece.Scale, Vector3::One());  // not given: the piece default
    // A record without pieces answers something that tests false, so callers must check
    // SubPieces() before they dereference it.
    EXPECT_FALSE(Resources::Load<ItemWearableSO>("ItemData/Hair/Hair_2")->SubPieces());
}

TEST_F(DollRecordsTest, SetDataCopiesItsFiveValuesAndLeavesTheRest) {
    Resources::SetEditingAllowed(true);
    auto item = Resources::LoadForEditing<ItemWearableSO>("ItemData/Hair/Hair_1");
    ASSERT_TRUE(item);
    std::vector<std::string> changed;
    // The callback holds a reference to the local `changed`, so it must be unsubscribed before
    // this test returns.
    int id = Record::SubscribeChanged([&](const Record& r) { changed.push_back(r.AssetName()); });
    ItemWearableData data;
    data.Name = "New";
    data.Image = {AssetRef<Sprite>{"Sprites/New", nullptr}};
    data.Type = Slot::EARS;
    data.Position = {1, 2, 3};
    data.Scale = {4, 5, 6};
    item->SetData(data);
    Record::UnsubscribeChanged(id);

    // Five values were written but there is a single entry: SetData reports the change once for
    // the whole record.
    EXPECT_EQ(changed, std::vector<std::string>{"Hair_1"});
    EXPECT_EQ(item->Name(), "New");
    EXPECT_EQ(item->Image().size(), 1u);
    EXPECT_EQ(item->Type(), Slot::EARS);
    EXPECT_EQ(item->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(item->Scale(), Vector3(4, 5, 6));
    // Untouched:
    EXPECT_EQ(item->Angle(), Vector3(0, 0, 15));
    EXPECT_TRUE(item->IsReward());
    EXPECT_EQ(item->SubPieces()->size(), 1u);
    EXPECT_EQ(item->ColorPalette().size(), 3u);
    EXPECT_EQ(item->LayerOffset(), 3);
    EXPECT_EQ(item->PreviewImg().path, "Sprites/Hair/BobPreview");
    EXPECT_FALSE(item->IsSkirt());  // the flag stays, but an EARS item is no dress
    Resources::Clear();             // the edited record must not reach other tests
}

TEST_F(DollRecordsTest, SizeUpdatesWriteThePlacement) {
    Resources::SetEditingAllowed(true);
    auto item = Resources::LoadForEditing<ItemWearableSO>("ItemData/Hair/Hair_1");
    item->UpdateSize({1, 1, 0}, {2, 2, 2}, {0, 0, 45});
    EXPECT_EQ(item->Position(), Vector3(1, 1, 0));
    EXPECT_EQ(item->Scale(), Vector3(2, 2, 2));
    EXPECT_EQ(item->Angle(), Vector3(0, 0, 45));
    // The last argument is the piece's index. Hair_1 has one piece, so 0 is the only valid value.
    item->UpdateSubPiecesSize({0, 3, 0}, {0.5f, 0.5f, 1}, 0);
    EXPECT_EQ(item->SubPieces()->at(0).Position, Vector3(0, 3, 0));
    EXPECT_EQ(item->SubPieces()->at(0).Scale, Vector3(0.5f, 0.5f, 1));
    // Capture starts after the valid calls, so the one line counted below comes from the index
    // past the end, which is logged and does not throw.
    LogCapture log;
    item->UpdateSubPiecesSize({}, {}, 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    Resources::Clear();
}

}  // namespace
}  // namespace vb
