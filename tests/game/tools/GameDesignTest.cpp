/*
 * Drives the design tool as a designer would, picking slots, tapping cells, nudging, saving and
 * creating items, and checks the doll, the cell list, the tool's message and the JSON files on
 * disk. Each test works on its own temporary content root, so saves leave the fixtures alone.
 * Edits go to the selected item, so a test first chooses a slot and then taps a cell found by item
 * name. Saved records are read back by a fresh loader, and refused saves are checked by comparing
 * the file text before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/content/AssetLoaders.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/content/RecordWriter.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/TempDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "game/content/GameContentTypes.h"
#include "game/doll/DollController.h"
#include "game/doll/ItemWearable.h"
#include "game/doll/ItemWearableData.h"
#include "game/doll/ItemWearableSO.h"
#include "game/tools/GameDesign.h"
#include "game/tools/ItemWearablePreview.h"
#include "game/tools/ToolsContentTypes.h"
#include "support/EngineFixture.h"

namespace vb::test {

namespace fs = std::filesystem;

// The design tool in the scene "GD" over a temporary copy of the small content under
// tests/game/tools/fixtures: two hairdos, two tops, one item in each other default slot and no
// cheek folder; sprites are blank pictures whose files hold their size.
class GameDesignTest : public EngineFixture {
protected:
    using Slot = Configs::WEARABLE_SLOT;

    // The order matters: record types and the sprite loader are registered before the root is set
    // and the Tool template loaded, because loading needs both. The tool is fetched after one
    // frame has run on the new objects.
    GameDesignTest() {
        fs::copy(fs::path(VB_SOURCE_DIR) / "tests/game/tools/fixtures", content.Path(),
                 fs::copy_options::recursive);
        AppPaths::SetDataDir(data.Path().string());
        EXPECT_TRUE(Prefs::Open(data.Path()));
        EngineContentTypes::Register(TypeRegistry::Global());
        GameContentTypes::Register();
        ToolsContentTypes::Register(TypeRegistry::Global());
        // Sprites get only a size, read as two numbers from the file: a picture holding 64 32
        // gives a sprite 64 wide and 32 high, and no drawing is decoded.
        AssetLoaders::Register("sprite", {".svg"}, [](const fs::path& file) {
            auto sprite = std::make_shared<Sprite>();
            std::ifstream in(file);
            in >> sprite->size.x >> sprite->size.y;
            return AssetLoaders::Result{sprite, {}};
        });
        Resources::SetRoot(content.Path());
        Log::SetSink([this](std::string_view line) { logs.emplace_back(line); });
        engine->Scenes().SetLoader([](const std::string&, Scene&) { return true; });
        engine->Scenes().LoadScene("GD");
        auto scene = Resources::Load<Template>("Tool");
        EXPECT_TRUE(scene);
        (void)scene->InstantiateAll();
        Frames(1);
        tool = GameDesign::Instance();
    }
    ~GameDesignTest() override {
        // The engine goes first, while the loader, root and preferences its objects may use are
        // still in place. The log sink captures this fixture, so it has to be cleared before logs
        // is destroyed; the editing switch and the root are global and would otherwise carry over
        // to the next test.
        engine.reset();
        Log::SetSink({});
        AssetLoaders::Unregister("sprite");
        Resources::SetEditingAllowed(false);
        Resources::SetRoot(Resources::DefaultRoot());
        Prefs::Close();
    }

    // As the designer picks the slot in the drop-down.
    void Choose(Slot slot) { Selector().SetValue(static_cast<int>(slot)); }
    Dropdown& Selector() { return *engine->FindFirst<Dropdown>(); }
    // The pool also keeps cells that are switched off, possibly with an item from an earlier slot,
    // so only active cells count as shown.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const auto& cell : tool->Pool())
            if (cell && cell->GetGameObject().ActiveSelf()) names.push_back(cell->Data()->Name());
        return names;
    }
    ItemWearablePreview* Cell(const std::string& name) const {
        for (const auto& cell : tool->Pool())
            if (cell && cell->GetGameObject().ActiveSelf() && cell->Data()->Name() == name)
                return cell.Get();
        return nullptr;
    }
    // Goes through GetWearableSlot because the doll uses its own slot index. Null covers both an
    // empty slot and an item without a record.
    const ItemWearableSO* Worn(Slot slot) const {
        ItemWearable* item = tool->Doll()->GetCurrentItem(DollController::GetWearableSlot(slot));
        return item && item->Data() ? item->Data().get() : nullptr;
    }
    std::string FileText(const std::string& path) const {
        std::ifstream in(content.Path() / (path + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The record as a fresh loader reads it from the file now.
    std::shared_ptr<const Record> ReadBack(const std::string& path) const {
        ContentLoader loader(content.Path(), TypeRegistry::Global(), {});
        return loader.LoadRecord(path);
    }
    void SelectItem(Slot slot, const std::string& name) {
        Choose(slot);
        ItemWearablePreview* cell = Cell(name);
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // the earlier selection.
        ASSERT_TRUE(cell) << name;
        cell->OnClickItem();
    }

    TempDir content;
    TempDir data;
    std::vector<std::string> logs;
    GameDesign* tool = nullptr;
};

TEST_F(GameDesignTest, StartsInTheDefaultOutfitWithTheFirstSlotsItemsListed) {
    ASSERT_TRUE(tool);
    ASSERT_EQ(tool->SlotNames().size(), 14u);
    EXPECT_EQ(tool->SlotNames().front(), "CHEEK");
    EXPECT_EQ(tool->SlotNames().back(), "HAND");
    EXPECT_EQ(Selector().Options(), tool->SlotNames());
    EXPECT_EQ(tool->SelectedSlot(), Slot::CHEEK);
    // The cheek folder is missing: an empty list.
    EXPECT_EQ(tool->ShownCellCount(), 0);
    const std::pair<Slot, const char*> outfit[] = {
        {Slot::EYES, "Eyes"},        {Slot::LIP, "Lip"},          {Slot::HAIR, "Bob"},
        {Slot::BODY_UPPER, "Dress"}, {Slot::BODY_LOWER, "Jeans"}, {Slot::SHOE, "Sneakers"}};
    for (const auto& [slot, name] : outfit) {
        ASSERT_TRUE(Worn(slot)) << name;
        EXPECT_EQ(Worn(slot)->Name(), name);
    }
}

TEST_F(GameDesignTest, SwitchingSlotsListsEachFolderInTheSameCells) {
    struct Case {
        Slot slot;
        std::vector<std::string> names;
    };
    // Hair comes again at the end to show that cells switched off for the empty neck list come
    // back with the right items.
    const Case cases[] = {{Slot::HAIR, {"Bob", "Ponytail"}},
                          {Slot::BODY_UPPER, {"Dress", "Top"}},
                          {Slot::EYES, {"Eyes"}},
                          {Slot::NECK, {}},
                          {Slot::HAIR, {"Bob", "Ponytail"}}};
    for (const Case& c : cases) {
        Choose(c.slot);
        EXPECT_EQ(tool->SelectedSlot(), c.slot);
        EXPECT_EQ(ShownNames(), c.names) << static_cast<int>(c.slot);
    }
    // Two cells served every slot.
    EXPECT_EQ(tool->Pool().size(), 2u);
}

TEST_F(GameDesignTest, TappingACellPutsItsItemOnAndTappingItAgainKeepsTheSameItem) {
    SelectItem(Slot::HAIR, "Ponytail");
    ASSERT_TRUE(Worn(Slot::HAIR));
    EXPECT_EQ(Worn(Slot::HAIR)->Name(), "Ponytail");
    EXPECT_EQ(tool->SelectedPreview(), Cell("Ponytail"));
    EXPECT_EQ(Cell("Ponytail")->BackgroundImage()->GetColor(), (Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(Cell("Bob")->BackgroundImage()->GetColor(), Color::White());

    // Item pointers are compared, not names: a second tap that rebuilt the same hairdo would still
    // match by name.
    ItemWearable* before = tool->Doll()->GetCurrentItem(4);
    Cell("Ponytail")->OnClickItem();
    EXPECT_EQ(tool->Doll()->GetCurrentItem(4), before);

    SelectItem(Slot::BODY_UPPER, "Top");
    EXPECT_EQ(Worn(Slot::BODY_UPPER)->Name(), "Top");
    EXPECT_EQ(Worn(Slot::HAIR)->Name(), "Ponytail");
}

TEST_F(GameDesignTest, QuickAccessJumpsToTheWornItemOrOnlySwitchesForABareSlot) {
    Button* quickHair = nullptr;
    for (Button* b : engine->FindAll<Button>())
        if (b->GetGameObject().Name() == "Quick_HAIR") quickHair = b;
    ASSERT_TRUE(quickHair);
    quickHair->Press();
    EXPECT_EQ(tool->SelectedSlot(), Slot::HAIR);
    ASSERT_TRUE(tool->SelectedPreview());
    EXPECT_EQ(tool->SelectedPreview()->Data()->Name(), "Bob");

    // Nothing is worn on the neck, so only the selected slot changes: the cells still list the
    // hair items and Bob stays the selected preview.
    tool->OnClickQuickAccess(static_cast<int>(Slot::NECK));
    EXPECT_EQ(tool->SelectedSlot(), Slot::NECK);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Bob", "Ponytail"}));
    EXPECT_EQ(tool->SelectedPreview()->Data()->Name(), "Bob");
}

TEST_F(GameDesignTest, HairPicturesShowAtATenthLessThanOthers) {
    const std::pair<Slot, float> cases[] = {{Slot::HAIR, ItemWearablePreview::HAIR_SCALE},
                                            {Slot::BODY_UPPER, ItemWearablePreview::ITEM_SCALE},
                                            {Slot::EYES, ItemWearablePreview::ITEM_SCALE}};
    for (const auto& [slot, scale] : cases) {
        Choose(slot);
        // The same pooled cell serves hair and then tops, so its scale has to be set anew on each
        // switch and not just once.
        Image* picture = tool->Pool().front()->PictureImage();
        EXPECT_FLOAT_EQ(picture->GetTransform().LocalScale().x, scale);
    }
}

TEST_F(GameDesignTest, AMovedItemRedrawsAndItsSavedRecordReadsBackIdentical) {
    SelectItem(Slot::HAIR, "Bob");
    const std::string before = FileText("ItemData/Hair/Bob");
    ASSERT_TRUE(tool->MoveSelected({GameDesign::NUDGE, 0, 0}));
    ASSERT_TRUE(tool->MoveSelected({0, GameDesign::NUDGE, 0}));
    ASSERT_TRUE(tool->ScaleSelected(GameDesign::SCALE_STEP));
    // The worn item follows its record at once.
    const Vector3 shown = tool->Doll()->GetCurrentItem(4)->GetTransform().LocalPosition();
    EXPECT_NEAR(shown.x, 0.55f, 1e-5f);
    EXPECT_NEAR(shown.y, 1.05f, 1e-5f);

    ASSERT_TRUE(tool->SaveSelected());
    EXPECT_EQ(tool->Message(), "Saved ItemData/Hair/Bob");
    // This is the edited record in memory; comparing its encoding with that of the record read
    // from disk shows that nothing was lost in writing.
    auto edited = Resources::Load<ItemWearableSO>("ItemData/Hair/Bob");
    auto back = ReadBack("ItemData/Hair/Bob");
    ASSERT_TRUE(back);
    EXPECT_EQ(RecordWriter::Encode(*back), RecordWriter::Encode(*edited));
    // Only the placement lines changed: as many lines as before, two of them different.
    const std::string after = FileText("ItemData/Hair/Bob");
    std::istringstream oldLines(before), newLines(after);
    int changed = 0, lines = 0;
    // Walks both texts in step and stops at the shorter one, so the two newline counts below are
    // needed to show that neither has lines left over. They also require a newline at the very
    // end: getline would count an unfinished last line, std::count would not.
    for (std::string a, b; std::getline(oldLines, a) && std::getline(newLines, b); ++lines)
        changed += a != b;
    EXPECT_EQ(lines, std::count(after.begin(), after.end(), '\n'));
    EXPECT_EQ(std::count(before.begin(), before.end(), '\n'), lines);
    EXPECT_EQ(changed, 5);  // x and y of the position, the three of the scale
}

TEST_F(GameDesignTest, ABadEditIsRefusedWithAMessageAndTheFileStaysAsItWas) {
    struct Case {
        const char* what;
        std::function<void(ItemWearableSO&)> edit;
        const char* field;  // the field the message names
    };
    // The cases edit the same record one after another, so each has to replace the previous fault:
    // the second sets the scale back to one, and the third replaces the data with a valid position
    // and scale. Otherwise the message could name a field from an earlier case.
    const Case cases[] = {
        {"zero scale",
         [](ItemWearableSO& i) { i.UpdateSize(i.Position(), Vector3::Zero(), i.Angle()); },
         "_scale"},
        {"position without a number",
         [](ItemWearableSO& i) {
             const float nan = std::numeric_limits<float>::quiet_NaN();
             i.UpdateSize({nan, 1, 0}, Vector3::One(), i.Angle());
         },
         "_position"},
        {"missing picture",
         [](ItemWearableSO& i) {
             ItemWearableData data{"Bob",
                                   {AssetRef<Sprite>{"Sprites/Missing", nullptr}},
                                   Slot::HAIR,
                                   {0.5f, 1, 0},
                                   Vector3::One()};
             i.SetData(data);
         },
         "_image[0]"},
    };
    SelectItem(Slot::HAIR, "Bob");
    const std::string before = FileText("ItemData/Hair/Bob");
    // LoadForEditing hands out the record the tool itself saves, so the edits below reach
    // SaveSelected directly. Editing is allowed first, and the fixture's destructor turns it off
    // again.
    Resources::SetEditingAllowed(true);
    auto item = Resources::LoadForEditing<ItemWearableSO>("ItemData/Hair/Bob");
    ASSERT_TRUE(item);
    for (const Case& c : cases) {
        c.edit(*item);
        EXPECT_FALSE(tool->SaveSelected()) << c.what;
        const std::string expected =
            std::string("Not saved: ItemData/Hair/Bob.json:") + c.field + ":";
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check: the record, then the field, then a colon, with free text after it.
        EXPECT_EQ(tool->Message().rfind(expected, 0), 0u) << c.what << ": " << tool->Message();
        EXPECT_EQ(FileText("ItemData/Hair/Bob"), before) << c.what;
    }
}

TEST_F(GameDesignTest, ARecordLinkedOutOfTheRootIsNeverWritten) {
    SelectItem(Slot::HAIR, "Bob");
    TempDir outside;
    const fs::path target = outside.Path() / "Bob.json";
    fs::copy_file(content.Path() / "ItemData/Hair/Bob.json", target);
    fs::remove(content.Path() / "ItemData/Hair/Bob.json");
    fs::create_symlink(target, content.Path() / "ItemData/Hair/Bob.json");
    // Reading follows the link, so both texts come from the file outside the root, and their
    // equality shows that the save did not write through the link.
    const std::string before = FileText("ItemData/Hair/Bob");
    ASSERT_TRUE(tool->MoveSelected({GameDesign::NUDGE, 0, 0}));
    EXPECT_FALSE(tool->SaveSelected());
    EXPECT_NE(tool->Message().find("leads out of the content root"), std::string::npos)
        << tool->Message();
    EXPECT_EQ(FileText("ItemData/Hair/Bob"), before);
}

TEST_F(GameDesignTest, ANewItemIsCreatedInTheSlotsFolderAndPutOn) {
    Choose(Slot::HAIR);
    tool->OnCreteNewItem(true);
    EXPECT_EQ(tool->Message(), "Created ItemData/Hair/Hair_New_1");
    auto created =
        std::dynamic_pointer_cast<const ItemWearableSO>(ReadBack("ItemData/Hair/Hair_New_1"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->Name(), "Hair_New_1");
    EXPECT_EQ(created->Type(), Slot::HAIR);
    EXPECT_EQ(created->Scale(), Vector3::One());
    EXPECT_EQ(created->Position(), Vector3::Zero());
    ASSERT_EQ(created->Image().size(), 1u);
    EXPECT_EQ(created->Image().front().path, "Sprites/Pony_0");
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Bob", "Hair_New_1", "Ponytail"}));
    EXPECT_EQ(Worn(Slot::HAIR)->Name(), "Hair_New_1");

    // With Hair_New_1 taken, the number goes up to 2 and the first file is not reused.
    tool->OnCreteNewItem(true);
    EXPECT_EQ(tool->Message(), "Created ItemData/Hair/Hair_New_2");
}

TEST_F(GameDesignTest, NoItemIsCreatedWhereTheSlotHasNoFolder) {
    Choose(Slot::CHEEK);
    tool->OnCreteNewItem(true);
    // The tool reports a refusal rather than creating the folder, so the slot's list stays empty.
    EXPECT_EQ(tool->Message().rfind("Not saved: ", 0), 0u) << tool->Message();
    EXPECT_FALSE(fs::exists(content.Path() / "ItemData/Cheek"));
    EXPECT_EQ(tool->ShownCellCount(), 0);
}

}  // namespace vb::test
