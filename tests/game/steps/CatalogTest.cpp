/*
 * Opens the play view at a dress-up step and checks the item grid, the colour swatches, the saved
 * choices and the way between steps. Progress and earlier choices are written to UserData first
 * and the doll is loaded after that, so the view comes up in the state under test. Clicks then go
 * through a cell or the catalog, and the results are read from the grid, the doll and the saved
 * pair of item and colour for each slot.
 */
#include "game/steps/dressup/Catalog.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/doll/BlinkEffect.h"
#include "game/doll/DollController.h"
#include "game/doll/ItemWearableSO.h"
#include "game/steps/dressup/ItemCatalog.h"
#include "game/ui/UIManager.h"
#include "tests/game/play/PlayTestSupport.h"

namespace vb::test {

using Slot = Configs::WEARABLE_SLOT;

// Steps of the fixture sequence used here.
constexpr int EYES = 2, LIP = 3, UPPER = 5, LOWER = 6, SHOE = 7, NECK = 8;

class CatalogTest : public PlayViewTest {
protected:
    // With no latest step given, the opened step is also the furthest one reached, as on a first
    // visit. OpenAt(EYES, LIP) instead returns to step 2 after step 3 has been reached.
    void OpenAt(int step, int latest = -1, int doll = FIXTURE_DOLL) {
        UserData::SetCurrentStep(step);
        UserData::SetLatestStep(latest < 0 ? step : latest);
        Load(doll);
    }
    // Skips inactive cells, because the pool can hold more cells than the current list uses. If
    // the name is not found the test is marked as failed, and the first cell is returned only
    // because a reference is needed.
    ItemCatalog& CellNamed(const std::string& name) {
        Catalog& catalog = TheCatalog();
        for (int i = 0; i < catalog.PoolSize(); ++i)
            if (ItemCatalog* cell = catalog.Cell(i);
                cell && cell->GetGameObject().ActiveSelf() && cell->Data()->Name() == name)
                return *cell;
        ADD_FAILURE() << "no cell " << name;
        return *catalog.Cell(0);
    }
    SelectItemData Saved(Slot slot) {
        const auto& list = UserData::Instance()->ListPlayData();
        const size_t s = static_cast<size_t>(slot);
        // A slot beyond the end of the list gives -2, which cannot be confused with the -1 stored
        // for a gap.
        return s < list.size() ? list[s] : SelectItemData{-2, -2};
    }
    // Counts the effects in the whole engine, so a test that looks for a new one compares with an
    // earlier count.
    static int Sparkles() {
        return static_cast<int>(Engine::Instance().FindAll<BlinkEffect>().size());
    }
};

TEST_F(CatalogTest, AFirstVisitOffersTheSlotLessItsDefaultsWithNothingChosen) {
    OpenAt(EYES);
    Catalog& catalog = TheCatalog();
    EXPECT_TRUE(catalog.IsEnable());
    EXPECT_EQ(catalog.ActiveCellCount(), 4) << "five eyes, the arrival eyes not offered";
    EXPECT_EQ(catalog.Cell(0)->Data()->Name(), "EyesHappy");
    EXPECT_EQ(catalog.SelectedItem(), nullptr);
    EXPECT_FALSE(catalog.IsVariableShown());
    EXPECT_FALSE(Next().IsEnabled());
    for (int i = 0; i < catalog.ActiveCellCount(); ++i)
        EXPECT_FALSE(catalog.Cell(i)->IsHighLighted());
}

TEST_F(CatalogTest, ChoosingSavesAtOnceAndShowsThreeOpaqueSwatches) {
    OpenAt(EYES);
    const int before = Sparkles();
    CellNamed("EyesBlue").OnClickItem();
    Frames(1);
    // Item 2 in its first colour, stored by the click itself with no need to press Next.
    EXPECT_EQ(Saved(Slot::EYES), (SelectItemData{2, 0}));
    EXPECT_TRUE(CellNamed("EyesBlue").IsHighLighted());
    EXPECT_TRUE(Next().IsEnabled());
    EXPECT_GT(Sparkles(), before) << "a click that completes the step sparkles";
    Catalog& catalog = TheCatalog();
    ASSERT_TRUE(catalog.IsVariableShown());
    EXPECT_EQ(catalog.MarkedVariable(), 0);
    const Color expected[] = {{0.9f, 0.2f, 0.3f, 1}, {0.2f, 0.8f, 0.4f, 1}, {0.2f, 0.3f, 0.9f, 1}};
    // The expected colours all have an alpha of 1, so a see-through swatch would fail here.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(catalog.Swatch(i)->GetColor(), expected[i]) << i;
    // A colour is saved at once too; the marker follows it.
    catalog.OnChooseVariable(2);
    EXPECT_EQ(Saved(Slot::EYES), (SelectItemData{2, 2}));
    EXPECT_EQ(catalog.MarkedVariable(), 2);
    // Choosing the cell already chosen changes and saves nothing.
    CellNamed("EyesBlue").OnClickItem();
    EXPECT_EQ(Saved(Slot::EYES), (SelectItemData{2, 2}));
    // A new item starts at its first colour; with two looks it offers no swatches.
    CellNamed("EyesGreen").OnClickItem();
    // The colour goes back from 2 to 0 and is not carried over to the new item.
    EXPECT_EQ(Saved(Slot::EYES), (SelectItemData{3, 0}));
    EXPECT_FALSE(CellNamed("EyesBlue").IsHighLighted());
    EXPECT_FALSE(catalog.IsVariableShown());
}

TEST_F(CatalogTest, ReenteringAStepPreselectsTheSavedChoiceWithoutASparkle) {
    // Item -1 marks a gap in the saved list; the eyes after it hold a real choice, item 2 in
    // colour 1.
    UserData::Instance()->SavePlayData({-1, 0}, static_cast<int>(Slot::CHEEK));
    UserData::Instance()->SavePlayData({2, 1}, static_cast<int>(Slot::EYES));
    // The latest step lies beyond the eyes, so this is a return to a step already passed.
    OpenAt(EYES, LIP);
    Seconds(0.3f);
    Catalog& catalog = TheCatalog();
    ASSERT_NE(catalog.SelectedItem(), nullptr);
    EXPECT_EQ(catalog.SelectedItem()->Data()->Name(), "EyesBlue");
    EXPECT_TRUE(catalog.SelectedItem()->IsHighLighted());
    EXPECT_EQ(catalog.MarkedVariable(), 1);
    EXPECT_TRUE(play->CurrentStep()->IsComplete());
    // The step is complete, yet no sparkle appears: that is kept for a click made by the player.
    EXPECT_EQ(Sparkles(), 0);
    DollController* doll = play->CurrentDoll();
    ASSERT_NE(doll, nullptr);
    // The choice must be worn by the doll as well as marked in the grid.
    EXPECT_TRUE(doll->CheckExistItem(catalog.SelectedItem()->Data(), static_cast<int>(Slot::EYES)));
    EXPECT_EQ(Saved(Slot::EYES), (SelectItemData{2, 1})) << "preselection saves nothing";
}

TEST_F(CatalogTest, APaddedGapSelectsNothing) {
    // The slot has an entry, but -1 names no item, so the step counts as not done and Next stays
    // off.
    UserData::Instance()->SavePlayData({-1, 0}, static_cast<int>(Slot::EYES));
    OpenAt(EYES);
    EXPECT_EQ(TheCatalog().SelectedItem(), nullptr);
    EXPECT_FALSE(Next().IsEnabled());
}

TEST_F(CatalogTest, CellsEnterColumnByColumn) {
    OpenAt(EYES);
    // Refill the grid and watch the first row's bodies.
    play->ShowCatalog();
    // The entrance is read from the first child of each cell, not from the cell itself.
    auto body = [&](int i) {
        return Find("UiCanvas/Catalog/Scroll/Content")->Children()[i]->Children()[0].get();
    };
    // Before time passes the body is fully transparent and sits 200 units from its place.
    EXPECT_FLOAT_EQ(body(0)->GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_FLOAT_EQ(body(0)->GetTransform().LocalPosition().y, -200);
    // At 0.15 s the first two columns are already fading in, while the third has not begun.
    Seconds(0.15f);
    EXPECT_GT(body(0)->GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_GT(body(1)->GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_FLOAT_EQ(body(2)->GetComponent<CanvasGroup>()->Alpha(), 0) << "column 2 waits 0.2 s";
    // Well past the last start, so the whole row must be opaque and at rest.
    Seconds(1.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(body(i)->GetComponent<CanvasGroup>()->Alpha(), 1);
        EXPECT_NEAR(body(i)->GetTransform().LocalPosition().y, 0, 1e-3f);
    }
}

TEST(ItemCatalogFit, APictureFillsItsRoomWholeKeepingItsShape) {
    struct Case {
        Vector2 picture, room;
        float scale;
    };
    // The smaller of the two ratios decides. For the brow, 172/256 is about 0.67 and 133/56 about
    // 2.4, so the width sets the scale; for the small art, 4.3 in width is just below 4.43 in
    // height. A width of zero gives 1, not a ratio over zero.
    const Case cases[] = {
        {{256, 56}, {172, 133}, 172.0f / 256},  // a wide brow: as wide as the room
        {{60, 200}, {172, 133}, 133.0f / 200},  // a tall earring: as tall as the room
        {{40, 30}, {172, 133}, 172.0f / 40},    // small art grows to fill the card
        {{0, 30}, {172, 133}, 1},               // no picture: left as it is
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ItemCatalog::FitScale(c.picture, c.room), c.scale, 1e-5f)
            << c.picture.x << " x " << c.picture.y;
}

TEST_F(CatalogTest, EveryPictureFillsItsCard) {
    OpenAt(EYES);
    // Two pictures, so that the result does not rest on the shape of a single one.
    for (const char* name : {"EyesBlue", "EyesBig"}) {
        SCOPED_TRACE(name);
        ItemCatalog& cell = CellNamed(name);
        Image* picture = cell.Picture();
        const Vector2 card = picture->GetRectTransform().ParentRect().Size();
        // The rect keeps its unscaled size, so the local scale has to be multiplied in. Its x part
        // serves both sides, as the picture is scaled evenly.
        const Vector2 shown =
            picture->GetRectTransform().Size() * picture->GetTransform().LocalScale().x;
        // Neither side may stick out of the card; the last check then rules out a picture that
        // fits only because it is tiny.
        EXPECT_LE(shown.x, card.x + 1e-3f);
        EXPECT_LE(shown.y, card.y + 1e-3f);
        // Filled along one side, with only a thin rim left.
        EXPECT_GT(std::max(shown.x / card.x, shown.y / card.y), 0.8f);
    }
}

TEST_F(CatalogTest, ARewardItemWithoutAnAdStaysLocked) {
    OpenAt(NECK);
    ItemCatalog& necklace = CellNamed("Necklace");
    EXPECT_TRUE(necklace.IsRequireAds());
    EXPECT_TRUE(necklace.IsAdBadgeShown());
    necklace.OnClickItem();
    Frames(1);
    // With no ad available the click ends in a toast: the badge stays, nothing is selected and no
    // unlock is stored.
    EXPECT_EQ(UIManager::Instance()->ShownToasts().back(), "No Ads Available!");
    EXPECT_TRUE(necklace.IsRequireAds());
    EXPECT_EQ(TheCatalog().SelectedItem(), nullptr);
    EXPECT_FALSE(UserData::CheckUnlock("Necklace"));
}

TEST_F(CatalogTest, AnUnlockedRewardItemIsOfferedFreely) {
    // Stored under the item's name before the view opens, so the cell appears without its badge
    // from the start.
    UserData::SetUnlock("Necklace");
    OpenAt(NECK);
    ItemCatalog& necklace = CellNamed("Necklace");
    EXPECT_FALSE(necklace.IsRequireAds());
    EXPECT_FALSE(necklace.IsAdBadgeShown());
    necklace.OnClickItem();
    // No ad comes in between: the click saves item 0 in colour 0 directly.
    EXPECT_EQ(Saved(Slot::NECK), (SelectItemData{0, 0}));
}

TEST_F(CatalogTest, AListShorterThanItsDiscardShowsAnEmptyGrid) {
    // Doll 22 has fewer lip items than the two that are held back, and the step after the eyes is
    // where this shows.
    OpenAt(EYES, LIP, 22);
    play->OnClickNavigate(1);
    Frames(1);
    EXPECT_EQ(StepName(), "SelectLip");
    // The count stops at zero, and the shortfall is logged.
    EXPECT_EQ(TheCatalog().ActiveCellCount(), 0);
    EXPECT_TRUE(Logged("fewer than the 2 not offered"));
}

TEST_F(CatalogTest, UnderADressTheLowerClothesStepIsPassedBothWays) {
    OpenAt(UPPER);
    CellNamed("Dress").OnClickItem();
    ASSERT_TRUE(play->CurrentDoll()->CheckWearingDress());
    // A dress leaves no place for lower clothes, so Next goes from step 5 to step 7 and Back
    // returns from 7 to 5.
    PressNext();
    EXPECT_EQ(UserData::CurrentStep(), SHOE);
    EXPECT_EQ(StepName(), "SelectShoe");
    PressBack();
    EXPECT_EQ(UserData::CurrentStep(), UPPER);
    // Taking the top replaces the dress, and step 6 is back in the path in both directions.
    CellNamed("Top").OnClickItem();
    EXPECT_FALSE(play->CurrentDoll()->CheckWearingDress());
    PressNext();
    EXPECT_EQ(UserData::CurrentStep(), LOWER);
    PressBack();
    EXPECT_EQ(UserData::CurrentStep(), UPPER);
}

TEST_F(CatalogTest, AChoiceOnTheDressedDollSurvivesARestart) {
    OpenAt(UPPER);
    CellNamed("Dress").OnClickItem();
    // Picks the second colour, so the saved pair differs from a fresh choice of the dress.
    TheCatalog().OnChooseVariable(1);
    Restart();
    // Drops the view from before the restart, so that nothing refers to it while Load runs.
    view = nullptr;
    UserData::Instance();
    // A step later than the one where the dress was chosen, so the doll can only be wearing it
    // from the saved data.
    UserData::SetCurrentStep(SHOE);
    Load();
    DollController* doll = play->CurrentDoll();
    ASSERT_NE(doll, nullptr);
    EXPECT_TRUE(doll->CheckWearingDress());
    EXPECT_FALSE(play->IsSad());
}

}  // namespace vb::test
