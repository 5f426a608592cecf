#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "game/play/PlayHost.h"
#include "game/play/PlayStage.h"
#include "game/play/StepData.h"
#include "support/EngineFixture.h"
#include "tests/game/steps/care/CareStepsFixture.h"

namespace vb::test {

namespace {
// A bare step that finishes the way the hand-driven steps do.
class HostProbe : public StepData {
public:
    static void DeclareFields(Fields<HostProbe>& fields) { fields.Inherit<StepData>(); }
    void Finish() { StartRoutine(FinishWithSparkle(nullptr)); }
};

// Records what a step asks; answers no doll, no record, no photo.
class FakeHost final : public StepHost {
public:
    int completed = 0;
    std::vector<std::string> events;

    void CompleteStep() override { ++completed; }
    void ResumeAfterCompletion() override {}
    DollController* CurrentDoll() override { return nullptr; }
    std::shared_ptr<const DollDataSO> CurrentDollData() override { return nullptr; }
    void UpdateNavigation() override {}
    void HideNavigation() override {}
    void Navigate(int /*direction*/) override {}
    void WearItem(ItemCatalog& /*item*/, bool /*isEnableEffect*/) override {}
    void WearVariant(const std::shared_ptr<const ItemWearableSO>& /*data*/, int /*index*/,
                     bool /*isEnableEffect*/) override {}
    void ShowBackground(const AssetRef<Sprite>& /*sprite*/) override {}
    Camera* PhotoCamera() override { return nullptr; }
    void SetUpPhotoBackground() override {}
    void MarkDollFinished(int /*photo*/) override {}
    bool IsDollFinished() override { return false; }
    int DollPhoto() override { return -1; }
    void StartDoll() override {}
    void LogEvent(const std::string& name) override { events.push_back(name); }
    void AskConfirm(const std::string& /*text*/, std::function<void()> /*accept*/,
                    std::function<void()> /*decline*/, const std::string& /*textConfirm*/,
                    const std::string& /*textDecline*/) override {}
    void PrepareLoading() override {}
    void ShowLobby() override {}
    void CelebrateDoll(int /*photo*/) override {}
};
}  // namespace

using StepHostAloneTest = EngineFixture;

TEST_F(StepHostAloneTest, AStepWithoutThePlayAsksTheHostItWasGiven) {
    FakeHost host;
    auto& probe = GameObject::Create("Probe").AddComponent<HostProbe>();
    EXPECT_EQ(&probe.Host(), &PlayHost::Shared());
    probe.SetHost(host);
    EXPECT_EQ(&probe.Host(), &host);
    Frames(1);
    probe.Finish();
    Seconds(0.9f);
    EXPECT_EQ(host.completed, 0);
    Seconds(0.2f);
    EXPECT_EQ(host.completed, 1);
    // A host outlives the steps it was given to.
    GameObject::DestroyImmediate(probe.GetGameObject());
}

class StepHostStageTest : public CareStepsTest {
protected:
    static std::shared_ptr<const Template> Probe() {
        DeclareType<HostProbe>(TypeRegistry::Global(), "HostProbe");
        const std::string name = "Steps/Care/HostProbe";
        std::ofstream out(ContentCopy() / (name + ".json"));
        out << R"({"name": "Probe", "components": [{"type": "HostProbe", "fields": {)"
            << R"("_completedEvent": "completed_probe"}}]})";
        out.close();
        return Resources::Load<Template>(name);
    }
};

// With the play up, a step the stage made still goes to the host the stage was given: the
// play's counters stay where they are.
TEST_F(StepHostStageTest, TheStageGivesEveryStepItCreatesItsHost) {
    const int at = SequenceIndex("FaceCream");
    Open(at);
    auto tmpl = Probe();
    ASSERT_TRUE(tmpl);
    FakeHost host;
    PlayStage stage;
    auto& owner = GameObject::Create("Owner").AddComponent<HostProbe>();
    stage.Attach(
        owner, Ref<GameObject>(), [] { return nullptr; }, host);
    IStep* step = stage.Create(tmpl);
    ASSERT_NE(step, nullptr);
    const size_t eventsBefore = Events().size();
    step->CompleteStep();
    EXPECT_EQ(host.completed, 1);
    EXPECT_EQ(host.events, std::vector<std::string>{"completed_probe"});
    Seconds(0.5f);
    EXPECT_EQ(UserData::CurrentStep(), at);
    // The play may log events of its own meanwhile; the step's went to its host alone.
    const auto events = Events();
    EXPECT_EQ(std::count(events.begin() + static_cast<long>(eventsBefore), events.end(),
                         "completed_probe"),
              0);
    // A host outlives the steps it was given to.
    GameObject::DestroyImmediate(step->GetObject());
}

}  // namespace vb::test
