/*
 * Runs the shared ending of a care step on a bare step built for the purpose and checks what
 * happens at once and what happens a second later. Each case writes a small template into the
 * run's content copy, loads and instantiates it, then starts the finishing routine with or without
 * a tool. The step counter and event log, read before and after, show the outcome.
 */
#include <fstream>

#include "engine/content/Fields.h"
#include "engine/core/Engine.h"
#include "game/doll/BlinkEffect.h"
#include "game/play/StepData.h"
#include "support/CaseName.h"
#include "tests/game/steps/care/CareStepsFixture.h"

namespace vb::test {

namespace {
// A bare step that finishes the way the hand-driven care steps do.
class FinishProbe : public StepData {
public:
    // The template's _completedEvent reaches the probe through these inherited fields; it declares
    // none of its own.
    static void DeclareFields(Fields<FinishProbe>& fields) { fields.Inherit<StepData>(); }
    void Finish(Transform* tool) { StartRoutine(FinishWithSparkle(tool)); }
};

struct FinishCase {
    const char* name;
    const char* event;  // the template's completion event; empty: none named
    bool hasTool;
};
}  // namespace

class StepFinishTest : public CareStepsTest, public ::testing::WithParamInterface<FinishCase> {
protected:
    // The event is part of the file name, so the two cases write separate templates; an empty
    // event leaves the field out altogether.
    static std::shared_ptr<const Template> Probe(const std::string& event) {
        DeclareType<FinishProbe>(TypeRegistry::Global(), "FinishProbe");
        const std::string name = "Steps/Care/FinishProbe_" + event;
        std::ofstream out(ContentCopy() / (name + ".json"));
        out << R"({"name": "Probe", "components": [{"type": "FinishProbe", "fields": {)";
        if (!event.empty()) out << R"("_completedEvent": ")" << event << '"';
        out << R"(}}], "children": [{"name": "Tool"}]})";
        // Closing flushes the text to disk, which must happen before the load below reads it.
        out.close();
        return Resources::Load<Template>(name);
    }
    static int Sparkles() {
        return static_cast<int>(Engine::Instance().FindAll<BlinkEffect>().size());
    }
};

TEST_P(StepFinishTest, TheToolGoesWithASparkleAndASecondLaterTheStepCompletes) {
    const FinishCase c = GetParam();
    const int at = SequenceIndex("FaceCream");
    Open(at);
    auto tmpl = Probe(c.event);
    ASSERT_TRUE(tmpl);
    GameObject* probe = tmpl->Instantiate();
    GameObject* tool = Child(*probe, "Tool");
    const size_t eventsBefore = Events().size();
    const int sparklesBefore = Sparkles();
    probe->GetComponent<FinishProbe>()->Finish(c.hasTool ? &tool->GetTransform() : nullptr);
    // No frame has run since Finish, so hiding the tool and adding the sparkle must happen before
    // the routine first waits.
    EXPECT_EQ(tool->ActiveSelf(), !c.hasTool);
    EXPECT_EQ(Sparkles(), sparklesBefore + 1);
    // The two waits bracket the one-second delay: still the same step at 0.9 s, the next one at
    // 1.1 s.
    Seconds(0.9f);
    EXPECT_EQ(UserData::CurrentStep(), at);
    Seconds(0.2f);
    EXPECT_EQ(UserData::CurrentStep(), at + 1);
    const auto events = Events();
    const std::vector<std::string> logged(events.begin() + static_cast<long>(eventsBefore),
                                          events.end());
    EXPECT_EQ(logged, *c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Finish, StepFinishTest,
                         ::testing::Values(FinishCase{"ToolAndEvent", "completed_probe", true},
                                           FinishCase{"NoToolNoEvent", "", false}),
                         CaseNamed());

}  // namespace vb::test
