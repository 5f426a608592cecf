/*
 * Exercises the static Resources interface: loading by path, sharing, listing, unloading, editing,
 * asynchronous loads and reading ahead. The fixture points Resources at a checked-in content tree,
 * and tests that need other files switch the root to a temporary directory. Since root, cache and
 * editing flag are shared state, the teardown puts root and flag back. Sharing is proved by
 * comparing pointers, and failures by capturing the log and checking both the number of lines and
 * their start.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/ContentLoader.h"
#include "engine/resources/Resources.h"
#include "engine/storage/LogCapture.h"
#include "engine/storage/TempDir.h"
#include "game/doll/DollDataSO.h"
#include "game/doll/SequenceSO.h"
#include "support/EngineFixture.h"
#include "tests/engine/content/ContentTestTypes.h"

namespace vb::test {
namespace {

// VB_SOURCE_DIR is set by the build, so the fixture is found whatever directory the tests are
// started from.
std::filesystem::path BasicFixture() {
    return std::filesystem::path(VB_SOURCE_DIR) / "tests/fixtures/content/basic";
}

class ResourcesTest : public EngineFixture {
protected:
    void SetUp() override {
        // Types have to be registered before the first load, since a record's "type" is looked up
        // by name.
        RegisterContentTestTypes();
        Resources::SetRoot(BasicFixture());
    }
    // GoogleTest runs this after a failed ASSERT too, so a test may change the root or allow
    // editing without undoing it.
    void TearDown() override {
        Resources::SetEditingAllowed(false);
        Resources::SetRoot(Resources::DefaultRoot());
    }
};

TEST_F(ResourcesTest, RecordsAreLoadedOnceAndShared) {
    auto first = Resources::Load<DollDataSO>("DollConfig/Lobby/Doll_2");
    auto again = Resources::Load<DollDataSO>("DollConfig/Lobby/Doll_2");
    auto other = Resources::Load<DollDataSO>("DollConfig/Lobby/Doll_10");
    ASSERT_TRUE(first && other);
    EXPECT_EQ(first, again);
    ASSERT_EQ(other->GetListItem(Configs::WEARABLE_SLOT::HAIR).size(), 2u);
    // Two dolls name the same hair item at different positions, first in Doll_2 and second in
    // Doll_10. Equal pointers show that an item reached through references is shared, just like
    // one loaded by its own path.
    EXPECT_EQ(first->GetListItem(Configs::WEARABLE_SLOT::HAIR)[0],
              other->GetListItem(Configs::WEARABLE_SLOT::HAIR)[1]);
    EXPECT_EQ(first->Sequence(), other->Sequence());
    EXPECT_EQ(first->GetListItem(Configs::WEARABLE_SLOT::HAIR)[0],
              Resources::Load<ItemWearableSO>("ItemData/Hair/Hair_1"));
}

TEST_F(ResourcesTest, AssetNameIsTheFileNameNotTheNameField) {
    auto item = Resources::Load<ItemWearableSO>("ItemData/Hair/Hair_1");
    ASSERT_TRUE(item);
    // The asset name comes from the last part of the path, while Name() returns the authored text.
    // Lookups go by path, so the two may differ freely.
    EXPECT_EQ(item->AssetName(), "Hair_1");
    EXPECT_EQ(item->Name(), "Silky Bob");
    EXPECT_EQ(item->ResourcePath(), "ItemData/Hair/Hair_1");
    EXPECT_EQ(Resources::Load<Template>("Templates/StepB")->AssetName(), "StepB");
}

TEST_F(ResourcesTest, LoadAllTakesOneTypeInNaturalOrder) {
    LogCapture log;
    auto dolls = Resources::LoadAll<DollDataSO>("DollConfig/Lobby");
    std::vector<std::string> names;
    for (const auto& d : dolls) names.push_back(d->AssetName());
    // Natural order compares the digits as numbers. Plain string order would give Doll_1, Doll_10,
    // Doll_2.
    EXPECT_EQ(names, (std::vector<std::string>{"Doll_1", "Doll_2", "Doll_10"}));
    // The same folder also holds a template. Each call picks out its own type and passes over the
    // rest without logging, as the empty log below confirms.
    auto templates = Resources::LoadAll<Template>("DollConfig/Lobby");
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0]->AssetName(), "Lobby_Step");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, LoadAsyncIsDoneAfterPollingFrames) {
    auto load = Resources::LoadAsync<DollDataSO>("DollConfig/GamePlay/Doll_3");
    EXPECT_FALSE(load->isDone);
    int frames = 0;
    // Bounded to two frames, so a load that never finishes fails the ASSERT below and does not
    // hang the test.
    while (!load->isDone && frames < 2) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(load->isDone);
    EXPECT_EQ(load->progress, 1);
    // The asynchronous load ends in the same shared object that a direct load returns, not a copy.
    EXPECT_EQ(load->asset, Resources::Load<DollDataSO>("DollConfig/GamePlay/Doll_3"));
}

// A path to load and the text its log line must begin with.
struct BadPath {
    const char* path;
    const char* what;
};

TEST_F(ResourcesTest, EveryFailedLoadIsOneLineNamingThePath) {
    // The line's start shows how far the load got: a refused or missing path, or one of the wrong
    // type, is quoted as it was asked for, while a fault inside a file names that file with its
    // .json ending.
    const BadPath cases[] = {
        {"../secret", "\"../secret\": \"..\" is not allowed"},
        {"/etc/passwd", "\"/etc/passwd\": absolute resource path"},
        {"Nope/Missing", "\"Nope/Missing\": no such resource"},
        {"Broken/BadJson", "Broken/BadJson.json: not valid JSON"},
        {"Broken/UnknownType",
         "Broken/UnknownType.json:type: unknown record type \"NoSuchRecord\""},
        {"ItemData/Hair/Hair_1", "\"ItemData/Hair/Hair_1\": is a ItemWearableSO, not a DollDataSO"},
        {"Templates/StepA", "\"Templates/StepA\": is a template, not a record"},
    };
    for (const BadPath& c : cases) {
        SCOPED_TRACE(c.path);
        // Made anew for each case, so the count below covers that case's lines alone.
        LogCapture log;
        EXPECT_FALSE(Resources::Load<DollDataSO>(c.path));
        ASSERT_EQ(log.Lines().size(), 1u);
        // A find result of 0 means the line begins with the expected text; anything may follow it.
        EXPECT_EQ(log.Lines()[0].find(c.what), 0u) << log.Lines()[0];
    }
}

TEST_F(ResourcesTest, AWrongFieldIsReportedAndTheRestLoads) {
    LogCapture log;
    auto item = Resources::Load<ItemWearableSO>("Broken/WrongField");
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->IsReward());
    // The bad _name leaves the default empty name, while the reward flag from the same file is
    // still read.
    EXPECT_EQ(item->Name(), "");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].rfind("Broken/WrongField.json:_name: expected a string", 0), 0u);
}

TEST_F(ResourcesTest, ReferenceCyclesResolveWithoutLooping) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Links");
    // A names B and B names A. While B is being loaded, its reference has to get the A already
    // under construction, or loading would go round forever.
    std::ofstream(dir.Path() / "Links/A.json")
        << R"({"type": "Link", "fields": {"label": "a", "next": "Links/B"}})";
    std::ofstream(dir.Path() / "Links/B.json")
        << R"({"type": "Link", "fields": {"label": "b", "next": "Links/A"}})";
    Resources::SetRoot(dir.Path());
    auto a = Resources::Load<Link>("Links/A");
    // Stops here if a link is missing, since the lines below follow both pointers.
    ASSERT_TRUE(a && a->next && a->next->next);
    EXPECT_EQ(a->next->label, "b");
    // Two steps round the cycle lead back to the same object, not to a second copy of A.
    EXPECT_EQ(a->next->next, a);
    Resources::Clear();  // the cache holds both; a cycle keeps itself, as shared records do
}

TEST_F(ResourcesTest, UnloadForgetsAndUnloadUnusedDropsWhatNobodyHolds) {
    auto held = Resources::Load<ItemWearableSO>("ItemData/Hair/Hair_2");
    // A weak pointer watches the record without keeping it alive.
    std::weak_ptr<const ItemWearableSO> watch = held;
    Resources::UnloadUnused();
    // The record is still held here, so UnloadUnused must leave it cached and the load must return
    // the same object.
    EXPECT_EQ(Resources::Load<ItemWearableSO>("ItemData/Hair/Hair_2"), held);
    held.reset();
    // With held reset, the cache is the last owner, so this call destroys the record.
    Resources::UnloadUnused();
    EXPECT_TRUE(watch.expired());

    auto kept = Resources::Load<ItemWearableSO>("ItemData/Hair/Hair_2");
    // Unload drops the cache entry even though kept still holds the record. The next load reads
    // the file again, and two separate objects exist for one path.
    Resources::Unload("ItemData/Hair/Hair_2");
    auto fresh = Resources::Load<ItemWearableSO>("ItemData/Hair/Hair_2");
    // Both are alive at once, so different objects can't happen to share an address.
    EXPECT_NE(kept, fresh);
    EXPECT_EQ(kept->Name(), fresh->Name());
}

TEST_F(ResourcesTest, RecordsAreWritableOnlyWhileEditingIsOn) {
    LogCapture log;
    // Editing is off at this point, so the load is refused with one log line, although the record
    // itself exists.
    EXPECT_FALSE(Resources::LoadForEditing<ItemWearableSO>("ItemData/Hair/Hair_2"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("read-only"), std::string::npos);

    Resources::SetEditingAllowed(true);
    auto editable = Resources::LoadForEditing<ItemWearableSO>("ItemData/Hair/Hair_2");
    ASSERT_TRUE(editable);
    // Editing works on the shared record itself, so changes made through it are seen by whoever
    // holds that record.
    EXPECT_EQ(editable.get(), Resources::Load<ItemWearableSO>("ItemData/Hair/Hair_2").get());
}

TEST_F(ResourcesTest, AssetsOfARegisteredKindLoadByPath) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Notes");
    std::ofstream(dir.Path() / "Notes/Hi.txt") << "hi\n";
    Resources::SetRoot(dir.Path());
    auto note = Resources::Load<TextAsset>("Notes/Hi");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, "hi");
    // Assets are cached and shared by path, as records are.
    EXPECT_EQ(note, Resources::Load<TextAsset>("Notes/Hi"));
    LogCapture log;
    EXPECT_FALSE(Resources::Load<TextAsset>("Notes/Gone"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].rfind("\"Notes/Gone\": no such resource", 0), 0u);
}

// What a doll record holds, by name: its items slot by slot and its steps.
std::string Contents(const DollDataSO& doll) {
    // Walks the slots by number from 0 up to and including HAND; a slot numbered above HAND would
    // not appear. A null item or step is written as "-", so a lost reference changes the text and
    // doesn't vanish from it.
    std::string text;
    for (int s = 0; s <= static_cast<int>(Configs::WEARABLE_SLOT::HAND); ++s)
        for (const auto& item : doll.GetListItem(static_cast<Configs::WEARABLE_SLOT>(s)))
            text += std::to_string(s) + ":" + (item ? item->ResourcePath() : "-") + " ";
    if (const auto& sequence = doll.Sequence())
        for (int i = 0; i < sequence->TotalStep(); ++i)
            text +=
                "step:" + (sequence->GetStep(i) ? sequence->GetStep(i)->ResourcePath() : "-") + " ";
    return text;
}

TEST_F(ResourcesTest, ARecordReadAheadOverFramesIsTheOneALoadGivesFresh) {
    const std::string path = "DollConfig/GamePlay/Doll_3";
    auto fresh = Resources::Load<DollDataSO>(path);
    ASSERT_TRUE(fresh);
    // Kept as text because the record is dropped next, and the one read ahead will be a different
    // object with the same contents.
    const std::string expected = Contents(*fresh);
    // Both the test's own pointer and the cache have to let go, or the read-ahead would find the
    // record already loaded.
    fresh.reset();
    Resources::Clear();

    LogCapture log;
    Resources::ReadAhead(path);
    // The step returns true once nothing is left waiting. A count of 0 is used here to ask whether
    // it is done, leaving the work to the frames.
    EXPECT_FALSE(Resources::Loader().ReadAheadStep(0)) << "its references wait for the frames";
    int frames = 0;
    // The cap of 20 keeps a read-ahead that never ends from hanging the test. The count has to end
    // above 0, which shows that running frames moved the work along.
    for (; frames < 20 && !Resources::Loader().ReadAheadStep(0); ++frames) Frames(1);
    EXPECT_TRUE(Resources::Loader().ReadAheadStep(0));
    EXPECT_GT(frames, 0);
    auto read = Resources::Load<DollDataSO>(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(Contents(*read), expected);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, AReadAheadGoesAFewReferencesAStepAndAnUnloadFinishesItFirst) {
    const std::string path = "DollConfig/GamePlay/Doll_3";
    Resources::Loader().ReadAhead(path);
    // Starts at 1 because the loop doesn't count the call that returns true. Three unfinished
    // calls and a final one give 4, so more than 3 means at least three calls left something
    // waiting.
    int steps = 1;
    while (!Resources::Loader().ReadAheadStep(1)) ++steps;
    EXPECT_GT(steps, 3) << "one reference a step";

    // Empties the cache so the second read-ahead starts from nothing again.
    Resources::Clear();
    Resources::Loader().ReadAhead(path);
    // Two references at a time is not enough to finish, so the unload below meets a read that is
    // still under way.
    ASSERT_FALSE(Resources::Loader().ReadAheadStep(2));
    // The references still waiting point into the record that goes.
    Resources::Unload(path);
    // Nothing may be left waiting after the unload, and the load that follows builds a complete
    // record again.
    EXPECT_TRUE(Resources::Loader().ReadAheadStep(0));
    auto again = Resources::Load<DollDataSO>(path);
    ASSERT_TRUE(again && again->Sequence());
    EXPECT_EQ(again->GetListItem(Configs::WEARABLE_SLOT::EYES).size(), 2u);
}

TEST_F(ResourcesTest, ADamagedRecordReadAheadFailsAtItsLoadWithTheSameOneLine) {
    const BadPath cases[] = {
        {"Nope/Missing", "\"Nope/Missing\": no such resource"},
        {"Broken/BadJson", "Broken/BadJson.json: not valid JSON"},
        {"Broken/UnknownType",
         "Broken/UnknownType.json:type: unknown record type \"NoSuchRecord\""},
    };
    for (const BadPath& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        Resources::ReadAhead(c.path);
        // Gives the read-ahead time to meet the fault. It has to stay silent, because the error
        // belongs to the load that asks for the record; otherwise one fault would be logged twice.
        Frames(2);
        EXPECT_TRUE(log.Lines().empty()) << "nothing is said ahead";
        EXPECT_FALSE(Resources::Load<DollDataSO>(c.path));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].find(c.what), 0u) << log.Lines()[0];
    }
}

}  // namespace
}  // namespace vb::test
