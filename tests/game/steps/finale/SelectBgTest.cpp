#include "game/steps/dressup/SelectBg.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/steps/dressup/ItemSelectBg.h"
#include "game/ui/UIManager.h"
#include "tests/game/steps/finale/FinaleFixture.h"

namespace vb::test {

class SelectBgTest : public FinaleTest {
protected:
    Image& PlayBg() { return *Find("BgCanvas/CustomBg")->GetComponent<Image>(); }
    const Texture* ShownBg() { return PlayBg().GetSprite().texture.get(); }
};

TEST_F(SelectBgTest, EveryBackgroundIsOfferedInNameOrderWithTheFirstChosen) {
    OpenAt("Finale/SelectBg");
    SelectBg& step = Step<SelectBg>();
    const auto all = Resources::LoadAll<Sprite>(SelectBg::BACKGROUND_FOLDER);
    ASSERT_GE(all.size(), 10u);
    ASSERT_EQ(step.CellCount(), static_cast<int>(all.size()));
    for (int i = 0; i < step.CellCount(); ++i) EXPECT_EQ(step.Cell(i)->BgImage(), all[i]) << i;
    EXPECT_EQ(step.CurrentItem(), step.Cell(0));
    EXPECT_TRUE(step.Cell(0)->IsHighLighted());
    EXPECT_EQ(step.AdsRequired().size(), 3u);
    for (int i = 0; i < step.CellCount(); ++i) {
        const bool locked = std::find(step.AdsRequired().begin(), step.AdsRequired().end(), i) !=
                            step.AdsRequired().end();
        EXPECT_EQ(step.Cell(i)->IsRequireAds(), locked) << i;
        EXPECT_EQ(step.Cell(i)->IsAdBadgeShown(), locked) << i;
    }
}
}  // namespace vb::test
