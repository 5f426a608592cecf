#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ContentCheck.h"
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "game/content/GameContentTypes.h"
#include "game/core/Configs.h"
#include "game/tools/ToolsContentTypes.h"

namespace vb {
namespace {

// The clean fixture also holds a sprite asset and a settings file: JSON that is not content.
// Stand-ins with the shape of the game's step components, so the step rules have something
// to find; registered only in the check's own registry.
struct FakeStepData : Component {
    // The members are registered below under the names that the fixture files use, so a rename has
    // to be made in both places.
    Configs::STEP_CATALOG _stepCatalog = Configs::STEP_CATALOG::SKIN_CARE;
    bool _isEnableCatalog = false;
    Ref<GameObject> _target;
    Ref<FakeStepData> _helper;
};
// Adds nothing of its own; the rules tell it from its base by the registered name.
struct FakeSelectItem : FakeStepData {};
struct FakeStepComplete : FakeStepData {};

const TypeRegistry& CheckRegistry() {
    static TypeRegistry registry = [] {
        TypeRegistry r;
        GameContentTypes::Register(r);
        ToolsContentTypes::Register(r);
        Fields<FakeStepData>("StepData", r)
            .Field("_stepCatalog", &FakeStepData::_stepCatalog)
            .Field("_isEnableCatalog", &FakeStepData::_isEnableCatalog)
            .Field("_target", &FakeStepData::_target)
            .Field("_helper", &FakeStepData::_helper);
        Fields<FakeSelectItem>("SelectItem", r).Inherit<FakeStepData>();
        Fields<FakeStepComplete>("StepComplete", r).Inherit<FakeStepData>();
        return r;
    }();
    return registry;
}

std::filesystem::path Fixture(const std::string& name) {
    // Built from the source folder set at compile time, so the tests run from any working
    // directory.
    return std::filesystem::path(VB_SOURCE_DIR) / "tests/fixtures/content/check" / name;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

TEST(ContentCheck, CleanContentHasNoProblems) {
    // Comparing the joined text prints the problems themselves when this fails, not just their
    // number.
    EXPECT_EQ(Joined(ContentCheck::Run(Fixture("clean"), CheckRegistry())), "");
}

TEST(ContentCheck, MissingRootIsOneProblem) {
    auto problems = ContentCheck::Run(Fixture("no_such_folder"), CheckRegistry());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("no such content folder"), std::string::npos);
}

// What a build without the tools leaves out is not read: named files exactly, folders by the
// "/" at their end. The fixture holds two files that each fail the check.
TEST(ContentCheck, LeavesOutWhatItIsToldTo) {
    struct LeftOut {
        std::vector<std::string> paths;
        size_t problems;
    };
    const LeftOut cases[] = {
        {{}, 2},
        {{"Tools/", "Scenes/Tool"}, 0},
        {{"Tools/"}, 1},
        {{"Tools", "Scenes/To"}, 2},  // neither a folder nor a whole name
    };
    for (const LeftOut& c : cases) {
        auto problems = ContentCheck::Run(Fixture("left_out"), CheckRegistry(), c.paths);
        EXPECT_EQ(problems.size(), c.problems) << Joined(c.paths) << Joined(problems);
    }
}

struct Case {
    const char* folder;
    const char* line;  // the start of the one expected problem line: file:field
    const char* what;  // a piece of what is wrong
};

class ContentCheckFinds : public ::testing::TestWithParam<Case> {};

TEST_P(ContentCheckFinds, EachKindOfProblem) {
    const Case& c = GetParam();
    auto problems = ContentCheck::Run(Fixture(c.folder), CheckRegistry());
    // A fixture must break one rule only, as a follow-on problem would fail the count.
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    // Matches only at the start of the line. The cycle case leaves this text empty, so there only
    // the second check says anything.
    EXPECT_EQ(problems[0].rfind(c.line, 0), 0u) << problems[0];
    EXPECT_NE(problems[0].find(c.what), std::string::npos) << problems[0];
}

// The folder name also names the test, so each folder can appear only once.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ContentCheckFinds,
    ::testing::Values(
        Case{"missing_file", "Doll.json:_hair[0]: ", "\"Items/Nope\": no such resource"},
        Case{"missing_template", "Seq.json:_listStep[0]: ", "\"Steps/Gone\": no such resource"},
        Case{"unknown_component", "Step.json:Step.components[0]: ", "unknown component type"},
        Case{"unknown_field", "Item.json:_bogus: ", "unknown field of ItemWearableSO"},
        Case{"wrong_type", "Item.json:_isReward: ", "expected true or false"},
        Case{"bad_enum", "Item.json:_type: ", "\"HAT\" is not a member of WEARABLE_SLOT"},
        Case{"bad_json", "Item.json: ", "not valid JSON"},
        Case{"record_kind", "Doll.json:_sequence: ", "is a ItemWearableSO, not a SequenceSO"},
        Case{"dangling_object", "Step.json:Step.StepData._target: ", "no object \"Missing/Child\""},
        Case{"dangling_component", "Step.json:Step.StepData._helper: ", "has no StepData"},
        Case{"nesting_cycle", "", "nested templates form a cycle"},
        Case{"eyes_one", "Doll.json:_eyes: ", "exactly one item"},
        Case{"lips_one", "Doll.json:_lip: ", "exactly one item"},
        Case{"wrong_slot", "Doll.json:_shoe[0]: ", "HEAD_FACE item, listed under SHOE"},
        Case{"select_no_catalog",
             "Select.json:SelectItem._isEnableCatalog: ", "must open the catalog"},
        Case{"complete_phase", "Complete.json:StepComplete._stepCatalog: ", "UTILITIES"}),
    [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace vb
