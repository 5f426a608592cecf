/*
 * Checks when component hooks run as objects are created, activated, disabled, destroyed and
 * stepped through frames. Attach points the shared Recorder::journal at the fixture's Journal and
 * adds a Recorder, whose hooks append lines such as "a:start"; a test then compares the whole
 * journal, so order counts as much as content. Most cases are rows of a scenario table run by
 * index, while those needing their own component types or checks are separate tests. The last ones
 * cover lookup across a scene load, null references and systems added during a frame.
 */
#include <functional>

#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace vb::test {

using Journal = std::vector<std::string>;

Recorder& Attach(GameObject& object, Journal& journal);

class LifecycleTest : public EngineFixture {
protected:
    // This body runs before the journal member is destroyed and before the base destructor, so the
    // static pointer does not dangle while the base is torn down.
    ~LifecycleTest() override { Recorder::journal = nullptr; }
    Journal journal;
};

Recorder& Attach(GameObject& object, Journal& journal) {
    // Must come before AddComponent, because on an active object the created and enabled hooks run
    // inside that call. The pointer is shared, so the latest call decides where every Recorder
    // writes.
    Recorder::journal = &journal;
    return object.AddComponent<Recorder>();
}

struct Scenario {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(Engine&, Journal&)> run;
    Journal expected;
};

class LifecycleScenarios : public LifecycleTest, public ::testing::WithParamInterface<int> {};

// Each scenario builds objects, drives frames and states the exact hook journal.
const std::vector<Scenario>& Scenarios();

TEST_P(LifecycleScenarios, HooksRunInOrder) {
    const Scenario& scenario = Scenarios()[GetParam()];
    scenario.run(*engine, journal);
    EXPECT_EQ(journal, scenario.expected) << scenario.name;
}

// The range is half open: 0 to 6 for the seven rows. A new row is not run until the 7 is raised,
// and a higher bound than the row count would index past the table.
INSTANTIATE_TEST_SUITE_P(Table, LifecycleScenarios, ::testing::Range(0, 7), [](const auto& info) {
    return std::string(Scenarios()[info.param].name);
});

const std::vector<Scenario>& Scenarios() {
    // Built on the first call, so the name generator and the tests can both use it whatever the
    // order of static initialisation.
    static const std::vector<Scenario> table = {
        {"ActiveObject",
         [](Engine& e, Journal& j) {
             Attach(GameObject::Create("a"), j);
             e.Frame(1.0f / 60);
         },
         {"a:created", "a:enabled", "a:start", "a:update", "a:late"}},
        {"InactiveUntilActivated",
         [](Engine& e, Journal& j) {
             GameObject& a = GameObject::Create("a");
             // Inactive before the component is added, so even the created hook has to wait; "--"
             // marks that the first frame logged nothing.
             a.SetActive(false);
             Attach(a, j);
             e.Frame(1.0f / 60);
             j.push_back("--");
             a.SetActive(true);
             e.Frame(1.0f / 60);
         },
         {"--", "a:created", "a:enabled", "a:start", "a:update", "a:late"}},
        {"DeactivateAndReactivate",
         [](Engine& e, Journal& j) {
             GameObject& a = GameObject::Create("a");
             Attach(a, j);
             e.Frame(1.0f / 60);
             // Drops the first frame's lines. The expected rest has no "a:start", since start runs
             // once and not again on reactivation.
             j.clear();
             a.SetActive(false);
             e.Frame(1.0f / 60);
             a.SetActive(true);
             e.Frame(1.0f / 60);
         },
         {"a:disabled", "a:enabled", "a:update", "a:late"}},
        {"DestroyAtEndOfFrame",
         [](Engine& e, Journal& j) {
             GameObject& a = GameObject::Create("a");
             Ref<GameObject> ref(a);
             Attach(a, j);
             e.Frame(1.0f / 60);
             j.clear();
             // Only marks the object: the reference still holds, and the next frame runs update
             // and late before disabled and destroyed.
             GameObject::Destroy(a);
             j.push_back(ref ? "alive" : "gone");
             e.Frame(1.0f / 60);
             j.push_back(ref ? "alive" : "gone");
         },
         {"alive", "a:update", "a:late", "a:disabled", "a:destroyed", "gone"}},
        {"DestroyImmediate",
         [](Engine& e, Journal& j) {
             GameObject& a = GameObject::Create("a");
             Ref<GameObject> ref(a);
             Attach(a, j);
             // Takes effect inside the call, so "gone" is logged before any frame. No frame ran
             // earlier either, so start is absent.
             GameObject::DestroyImmediate(a);
             j.push_back(ref ? "alive" : "gone");
             e.Frame(1.0f / 60);
         },
         {"a:created", "a:enabled", "a:disabled", "a:destroyed", "gone"}},
        {"ParentDestroyedWithLiveChildren",
         [](Engine& e, Journal& j) {
             GameObject& p = GameObject::Create("p");
             GameObject& c = GameObject::Create("c", &p.GetTransform());
             Ref<GameObject> child(c);
             Attach(p, j);
             Attach(c, j);
             e.Frame(1.0f / 60);
             j.clear();
             // The whole subtree is disabled, parent first, before the first destroyed hook runs.
             GameObject::DestroyImmediate(p);
             j.push_back(child ? "child alive" : "child gone");
         },
         {"p:disabled", "c:disabled", "p:destroyed", "c:destroyed", "child gone"}},
        {"InactiveChildOfActivatedParent",
         [](Engine&, Journal& j) {
             GameObject& p = GameObject::Create("p");
             p.SetActive(false);
             GameObject& c = GameObject::Create("c", &p.GetTransform());
             GameObject& hidden = GameObject::Create("h", &p.GetTransform());
             hidden.SetActive(false);
             Attach(c, j);
             Attach(hidden, j);
             // Activation reaches c, but stops at the hidden child because that one's own flag is
             // off. Without a frame, c gets no start.
             p.SetActive(true);
             j.push_back(c.ActiveInHierarchy() && !hidden.ActiveInHierarchy() ? "ok" : "wrong");
         },
         {"c:created", "c:enabled", "ok"}},
    };
    return table;
}

// A component that adds another in its update: the new one starts on the next frame.
class Spawner : public Component {
public:
    Journal* journal = nullptr;

protected:
    void OnUpdate() override {
        // Without this guard every frame would create another "n" and the exact journal would not
        // match.
        if (spawned) return;
        spawned = true;
        Recorder::journal = journal;
        GameObject::Create("n").AddComponent<Recorder>();
    }
    bool spawned = false;
};

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsNextFrame) {
    // The journal is assigned after AddComponent returns, which is early enough because OnUpdate
    // first reads it during a frame.
    GameObject::Create("s").AddComponent<Spawner>().journal = &journal;
    Frames(1);
    // Created and enabled run inside AddComponent during the update; start, update and late are
    // left for the next frame.
    EXPECT_EQ(journal, (Journal{"n:created", "n:enabled"}));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"n:created", "n:enabled", "n:start", "n:update", "n:late"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabled) {
    GameObject& a = GameObject::Create("a");
    a.SetActive(false);
    Recorder& r = Attach(a, journal);
    // Done while the object is still inactive, so that activating it runs created but not enabled.
    // Start then waits for the later SetEnabled(true).
    r.SetEnabled(false);
    a.SetActive(true);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"a:created"}));
    r.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"a:created", "a:enabled", "a:start", "a:update", "a:late"}));
}

// A derived class that declares its own hook replaces the base's.
class BaseStep : public Component {
public:
    Journal* journal = nullptr;

protected:
    void OnStart() override { journal->push_back("base start"); }
};
class OwnStart : public BaseStep {
protected:
    // Does not call BaseStep::OnStart, so "base start" appears once in the journal, from the plain
    // BaseStep on "a".
    void OnStart() override { journal->push_back("own start"); }
};

TEST_F(LifecycleTest, DerivedHookReplacesBase) {
    GameObject::Create("a").AddComponent<BaseStep>().journal = &journal;
    GameObject::Create("b").AddComponent<OwnStart>().journal = &journal;
    Frames(1);
    EXPECT_EQ(journal, (Journal{"base start", "own start"}));
}

TEST_F(LifecycleTest, FindFirstSkipsInactiveAndSurvivesSceneLoad) {
    GameObject& hidden = GameObject::Create("hidden");
    hidden.AddComponent<Recorder>();
    hidden.SetActive(false);
    EXPECT_EQ(engine->FindFirst<Recorder>(), nullptr);
    GameObject& keeper = GameObject::Create("keeper");
    Recorder& kept = keeper.AddComponent<Recorder>();
    // Has to precede the load, which replaces the active scene; the final lookup expects this same
    // component.
    engine->Scenes().DontDestroyOnLoad(keeper);
    engine->Scenes().SetLoader([](const std::string& name, Scene&) { return name == "Main"; });
    auto load = engine->Scenes().LoadSceneAsync("Main");
    Frames(1);
    // The load spans two frames: still pending after the first, done after the second.
    EXPECT_FALSE(load->isDone);
    Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine->Scenes().ActiveScene().Name(), "Main");
    EXPECT_EQ(engine->FindFirst<Recorder>(), &kept);
}

TEST_F(LifecycleTest, EmptyAndDestroyedReferencesNeverCrash) {
    Ref<GameObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.Get(), nullptr);
    GameObject& a = GameObject::Create("a");
    Ref<Transform> t(a.GetTransform());
    GameObject::DestroyImmediate(a);
    // A reference to a component also turns null once its object is destroyed.
    EXPECT_EQ(t.Get(), nullptr);
    Frames(1);
}

}  // namespace vb::test

namespace vb::test {

TEST_F(LifecycleTest, ASystemMayAddSystemsWhileItRuns) {
    int added = 0;
    for (int i = 0; i < 4; ++i)
        engine->AddSystem(FramePhase::INPUT, [&] {
            // Adding here grows the systems while the input phase is being run. The render phase
            // comes later in the same frame, so the new ones already count: 4 * 16 = 64. A second
            // frame would add 64 more, hence the single one.
            for (int k = 0; k < 16; ++k) engine->AddSystem(FramePhase::RENDER, [&] { ++added; });
        });
    Frames(1);
    EXPECT_EQ(added, 64);
}

}  // namespace vb::test
