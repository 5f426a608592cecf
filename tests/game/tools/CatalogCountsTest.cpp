/*
 * Builds a tiny content root on disk, reads the catalog counts from it and checks the items per
 * slot, how many of them sit behind an ad, the backgrounds and the printed summary. The two dolls
 * disagree only on hair, which shows that the shorter list decides.
 */
#include <fstream>

#include "game/tools/CatalogCounts.h"
#include "tests/game/doll/DollFixture.h"

namespace vb::test {

// A content root of two play dolls whose hair lists differ in length, two ear rings and two
// backgrounds: the counts are what the smaller catalog offers, past the doll's own looks.
class CatalogCountsTest : public DollFixture {
protected:
    CatalogCountsTest() {
        Item("Hair/H0", "HAIR", false);
        Item("Hair/H1", "HAIR", true);
        Item("Hair/H2", "HAIR", false);
        Item("Ears/E0", "EARS", true);
        Item("Ears/E1", "EARS", false);
        Doll(0, R"("_hair": ["ItemData/Hair/H0", "ItemData/Hair/H1", "ItemData/Hair/H2"],
                   "_ears": ["ItemData/Ears/E0", "ItemData/Ears/E1"])");
        Doll(1, R"("_hair": ["ItemData/Hair/H0", "ItemData/Hair/H1"],
                   "_ears": ["ItemData/Ears/E0", "ItemData/Ears/E1"])");
        Write("Sprites/Background/Bg01.svg", "1 1");
        Write("Sprites/Background/Bg02.svg", "1 1");
        Resources::SetRoot(root.Path());
    }

    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = root.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it; the folders come first because a stream creates none.
        std::ofstream(file) << text;
    }
    void Item(const std::string& path, const std::string& slot, bool reward) {
        Write("ItemData/" + path + ".json",
              R"({"type": "ItemWearableSO", "fields": {"_name": ")" + path + R"(", "_type": ")" +
                  slot + R"(", "_isReward": )" + (reward ? "true" : "false") + "}}");
    }
    void Doll(int index, const std::string& lists) {
        Write("DollConfig/GamePlay/Doll_" + std::to_string(index) + ".json",
              R"({"type": "DollDataSO", "fields": {)" + lists + "}}");
    }
    static const CatalogCounts::SlotCount& Of(const CatalogCounts& counts, Slot slot) {
        for (const auto& count : counts.Slots())
            if (count.slot == slot) return count;
        // Static, so the reference returned after a failure stays valid once the function ends.
        static const CatalogCounts::SlotCount none{};
        ADD_FAILURE() << "no count for slot " << static_cast<int>(slot);
        return none;
    }

    TempDir root;
};

TEST_F(CatalogCountsTest, CountsTheSmallestCatalogPastTheDollsOwnLooks) {
    const CatalogCounts counts = CatalogCounts::Read();
    // Hair drops the arrival hairdo: doll 1 offers one item, behind the ad.
    EXPECT_EQ(Of(counts, Slot::HAIR).items, 1);
    // The first hair entry is dropped for both dolls: doll 0 keeps H1 and H2, doll 1 only H1,
    // which is a reward item, so the smaller catalog gives 1 and 1.
    EXPECT_EQ(Of(counts, Slot::HAIR).rewarded, 1);
    // Earrings drop nothing.
    EXPECT_EQ(Of(counts, Slot::EARS).items, 2);
    EXPECT_EQ(Of(counts, Slot::EARS).rewarded, 1);
    // Neither doll lists anything for the neck; the slot still has an entry, or Of would report a
    // failure.
    EXPECT_EQ(Of(counts, Slot::NECK).items, 0);
    EXPECT_EQ(counts.Backgrounds(), 2);
    const std::string line = counts.Line();
    EXPECT_NE(line.find("HAIR 1 (1 by ad)"), std::string::npos) << line;
    EXPECT_NE(line.find("EARS 2 (1 by ad)"), std::string::npos) << line;
    // The total adds up the slots: 1 for hair and 2 for ears.
    EXPECT_NE(line.find("items 3, backgrounds 2"), std::string::npos) << line;
}

}  // namespace vb::test
