/*
 * Builds small content trees on disk and checks which problem lines the content checker reports
 * for an acne step. Each case feeds its values through a JSON builder, writes the result as the
 * only step file of a fresh temporary folder and runs the check over it with one shared type
 * registry. The returned lines are then searched for expected fragments, so the wording around
 * those fragments is free to change.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ContentCheck.h"
#include "engine/content/EngineContentTypes.h"
#include "game/content/GameContentTypes.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

namespace {
// Built by the lambda on the first call and kept for the whole run, so every case is checked
// against the same registered types.
const TypeRegistry& CareRegistry() {
    static TypeRegistry registry = [] {
        TypeRegistry r;
        EngineContentTypes::Register(r);
        GameContentTypes::Register(r);
        return r;
    }();
    return registry;
}

// An acne step with two pimples, the focus points carrying `indices`, `animations` entries in
// its animation list, its tweezers tagged `toolTag` and `event` as its completion event.
std::string AcneStep(const std::vector<int>& indices, int animations, const std::string& toolTag,
                     const std::string& event = "completed_acne") {
    std::string points, anims;
    // The position names the point and the value becomes its index: {1, 0} gives F0 with
    // _customData 1 and F1 with _customData 0.
    for (size_t i = 0; i < indices.size(); ++i)
        points += std::string(i ? "," : "") + R"({"name": "F)" + std::to_string(i) +
                  R"(", "components": [{"type": "FocusPoint", "fields": {"_customData": )" +
                  std::to_string(indices[i]) + "}}]}";
    for (int i = 0; i < animations; ++i)
        anims += std::string(i ? "," : "") + R"({"object": "Spots/A)" + std::to_string(i) +
                 R"(", "component": "SkeletonAnimation"})";
    return R"({"name": "Acne", "components": [{"type": "AcnePicker", "fields": {)"
           R"("_completedEvent": ")" +
           event +
           R"(", "_picker": "Tool", "_acneSpot": ["Spots/A0", "Spots/A1"], "_animation": [)" +
           anims +
           R"(]}}], "children": [{"name": "Spots", "children": [)"
           R"({"name": "A0", "components": [{"type": "SkeletonAnimation"}]},)"
           R"({"name": "A1", "components": [{"type": "SkeletonAnimation"}]}]},)"
           R"({"name": "Focus", "children": [)" +
           points + R"(]}, {"name": "Tool", "tag": ")" + toolTag + R"("}]})";
}

std::vector<std::string> Check(const std::string& step) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Steps");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the check reads the file.
    std::ofstream(dir.Path() / "Steps/Acne.json") << step;
    return ContentCheck::Run(dir.Path(), CareRegistry());
}

bool Has(const std::vector<std::string>& problems, const std::string& part) {
    for (const std::string& p : problems)
        if (p.find(part) != std::string::npos) return true;
    return false;
}
}  // namespace

TEST(CareContentRuleTest, FocusIndicesPerSpotListsTheToolAndTheEventAreChecked) {
    struct Case {
        std::vector<int> indices;
        int animations;
        const char* tag;
        std::vector<std::string> problems;  // parts of the expected lines; none when empty
        const char* event = "completed_acne";
    };
    // The step has two spots, so the valid indices are 0 and 1 in either order: {0, 2} goes past
    // the end, {0} leaves out 1 and {0, 1, 1} repeats it.
    const Case cases[] = {
        {{0, 1}, 2, "Tools", {}},
        {{1, 0}, 2, "Tools", {}},
        {{0, 0}, 2, "Tools", {"AcnePicker._acneSpot: has 2 entries"}},
        {{0, 2}, 2, "Tools", {"indices 0 to 1 once each"}},
        {{0}, 2, "Tools", {"indices 0 to 1 once each"}},
        {{0, 1, 1}, 2, "Tools", {"indices 0 to 1 once each"}},
        {{0, 1}, 1, "Tools", {"AcnePicker._animation: has fewer entries than the step has spots"}},
        {{0, 1}, 2, "Untagged", {"no object tagged \"Tools\""}},
        {{0, 1}, 2, "Tools", {"AcnePicker._completedEvent: is not set"}, ""},
    };
    for (const Case& c : cases) {
        const auto problems = Check(AcneStep(c.indices, c.animations, c.tag, c.event));
        std::string all;
        for (const auto& p : problems) all += p + "\n";
        // A valid row must yield no line at all; a faulty row only needs its fragments to appear,
        // and further lines are tolerated.
        if (c.problems.empty()) {
            EXPECT_TRUE(problems.empty()) << all;
        }
        for (const std::string& part : c.problems) EXPECT_TRUE(Has(problems, part)) << all;
    }
}

}  // namespace vb::test
