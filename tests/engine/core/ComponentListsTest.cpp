/*
 * Checks the engine's component searches, FindAll and FindFirst, against answers worked out by a
 * plain scan over the components the tests made. Add attaches a component to an object and records
 * it in Reference, and Check then compares the two sides for several types. A component attached
 * without Add would be in the engine's answer but not in the expected one, so Check would fail.
 * The scripted cases play fixed sequences, each in a warm and a cold run, a seeded random test
 * mixes adds, toggles and destroys over 60 frames, and the last test replaces the engine and
 * starts again.
 */
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace vb::test {

namespace {

class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};
// Not a component itself: found through a cross-cast, at another address than its component.
class Tagged {
public:
    virtual ~Tagged() = default;
    int tag = 7;
};
class Mixed : public Component, public Tagged {};

// The random test turns a number from 0 to 3 into a Kind, so a new value needs a wider pick there
// as well as a branch in Add.
enum class Kind { BASE, DERIVED, OTHER, MIXED };

// What the engine's searches must answer, worked out by brute force over every component made,
// in the order made: the order they were registered in.
class Reference {
public:
    // Must be called once for each component, right after it is made: the position in the list is
    // the expected position in the results, and a second entry would be expected twice.
    void Made(Component& c) { _made.emplace_back(c); }

    // Objects that are being destroyed still count here, in contrast to First; an entry drops out
    // when its Ref tests false or its object is inactive in the hierarchy.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (const auto& ref : _made)
            if (ref && ref->GetGameObject().ActiveInHierarchy())
                if (T* t = dynamic_cast<T*>(ref.Get())) found.push_back(t);
        return found;
    }
    // Stricter than the front of All: an object being destroyed is passed over, so First can
    // return a later component than All's first. Only the object is asked, not whether the
    // component alone is queued.
    template <class T>
    T* First() const {
        for (const auto& ref : _made)
            if (ref && ref->GetGameObject().ActiveInHierarchy() &&
                !ref->GetGameObject().IsDestroying())
                if (T* t = dynamic_cast<T*>(ref.Get())) return t;
        return nullptr;
    }
    // The live components and their objects, for picking what an operation acts on.
    std::vector<Component*> Live() const {
        // Inactive objects and queued ones are included, so the random test can switch an object
        // on again or destroy something twice in one frame.
        std::vector<Component*> live;
        for (const auto& ref : _made)
            if (ref) live.push_back(ref.Get());
        return live;
    }

private:
    // Entries are never erased, which keeps the order made; a destroyed component leaves a Ref
    // that tests false, so each use has to test it first.
    std::vector<Ref<Component>> _made;
};

class ComponentListsTest : public EngineFixture {
public:
    // Attaches a component of the given kind and records it at once, so the order of calls is the
    // order the searches are expected to answer in.
    Component& Add(GameObject& object, Kind kind) {
        Component* c = nullptr;
        switch (kind) {
            case Kind::BASE:
                c = &object.AddComponent<Base>();
                break;
            case Kind::DERIVED:
                c = &object.AddComponent<Derived>();
                break;
            case Kind::OTHER:
                c = &object.AddComponent<Other>();
                break;
            case Kind::MIXED:
                c = &object.AddComponent<Mixed>();
                break;
        }
        reference.Made(*c);
        return *c;
    }
    // Makes a new object, named o1, o2 and so on, with one component; without a parent it is
    // created with a null parent transform.
    Component& AddNew(Kind kind, GameObject* parent = nullptr) {
        const std::string name = "o" + std::to_string(++_objects);
        return Add(GameObject::Create(name, parent ? &parent->GetTransform() : nullptr), kind);
    }
    // Every search the engine offers, against the brute-force answer.
    void Check(const std::string& where) const {
        SCOPED_TRACE(where);
        // The lists are compared pointer by pointer, so a wrong order fails just as a missing or
        // extra component does.
        EXPECT_EQ(engine->FindAll<Base>(), reference.All<Base>());
        EXPECT_EQ(engine->FindAll<Derived>(), reference.All<Derived>());
        EXPECT_EQ(engine->FindAll<Other>(), reference.All<Other>());
        EXPECT_EQ(engine->FindAll<Tagged>(), reference.All<Tagged>());
        EXPECT_EQ(engine->FindFirst<Base>(), reference.First<Base>());
        EXPECT_EQ(engine->FindFirst<Derived>(), reference.First<Derived>());
        EXPECT_EQ(engine->FindFirst<Tagged>(), reference.First<Tagged>());
    }
    // Runs `work` inside a frame (after the updates, before the end-of-frame destroys).
    void InFrame(const std::function<void()>& work) {
        // The system is removed after its one frame because the work captures the test's locals by
        // reference and must not run again once they are gone.
        const int id = engine->AddSystem(FramePhase::ANIMATION, work);
        engine->Frame(STEP);
        engine->RemoveSystem(id);
    }

    Reference reference;

private:
    int _objects = 0;
};

// A scripted case: what it does inside one frame, then the frames after; the searches are
// checked after each step when `warm` (lists made early and kept up) and only at the end when
// cold (lists made by their first scan after all the churn).
struct Case {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Gets the test and a step check, which does nothing in a cold run.
    std::function<void(ComponentListsTest&, const std::function<void(const char*)>&)> run;
};

class ComponentListsCases : public ComponentListsTest,
                            public ::testing::WithParamInterface<std::tuple<int, bool>> {
public:
    static const std::vector<Case>& Table();
    void Run() {
        const auto& [index, warm] = GetParam();
        // Before C++20 a lambda cannot capture a structured binding, so the flag is copied into a
        // capture of the same name.
        auto check = [this, warm = warm](const char* where) {
            if (warm) Check(where);
        };
        // In a warm run this search comes before the case has made any component, so everything
        // that follows has to reach lists already asked for.
        check("before");
        Table()[index].run(*this, check);
        Check("end");
    }
};

const std::vector<Case>& ComponentListsCases::Table() {
    // Built on the first call and kept, so the number of cases, their names and the runs all read
    // the same table by index.
    static const std::vector<Case> table = {
        {"AddedMidFrameAreFoundAtOnce",
         [](ComponentListsTest& t, auto check) {
             t.InFrame([&] {
                 t.AddNew(Kind::BASE);
                 check("one added");
                 t.AddNew(Kind::DERIVED);
                 t.AddNew(Kind::MIXED);
                 check("more added");
             });
         }},
        {"DisabledAreStillFound",
         [](ComponentListsTest& t, auto check) {
             Component& a = t.AddNew(Kind::DERIVED);
             t.AddNew(Kind::BASE);
             t.InFrame([&] {
                 // The reference never looks at Enabled, so the expected answer stays the same
                 // across this call.
                 a.SetEnabled(false);
                 check("disabled");
             });
             a.SetEnabled(true);
         }},
        {"InactiveObjectsAndTheirChildrenAreNot",
         [](ComponentListsTest& t, auto check) {
             Component& parent = t.AddNew(Kind::BASE);
             t.AddNew(Kind::DERIVED, &parent.GetGameObject());
             t.AddNew(Kind::MIXED, &parent.GetGameObject());
             t.AddNew(Kind::BASE);
             t.InFrame([&] {
                 // Takes the Base search from three results to one and the Tagged search from one
                 // to none, as both children go with their parent.
                 parent.GetGameObject().SetActive(false);
                 check("parent off");
                 parent.GetGameObject().SetActive(true);
                 check("parent on again, in the order made");
             });
             // Switched off again so that a cold run, whose one check comes after this, also meets
             // an inactive parent with children.
             parent.GetGameObject().SetActive(false);
         }},
        {"DestroyedAreFoundUntilTheEndOfTheFrame",
         [](ComponentListsTest& t, auto check) {
             Component& a = t.AddNew(Kind::BASE);
             Component& b = t.AddNew(Kind::DERIVED);
             t.AddNew(Kind::MIXED);
             Component& d = t.AddNew(Kind::BASE);
             t.InFrame([&] {
                 // The first call queues a whole object, the second only a component whose object
                 // stays.
                 GameObject::Destroy(a.GetGameObject());
                 GameObject::Destroy(b);
                 check("queued");
                 // Nothing waits for the end of the frame here: the next check expects d gone
                 // while a and b are still listed.
                 GameObject::DestroyImmediate(d);
                 check("one destroyed at once");
             });
             check("after the frame");
         }},
        {"CompactionKeepsTheOrder",
         [](ComponentListsTest& t, auto check) {
             std::vector<Component*> made;
             // Even places are Base and odd ones Derived. Places 1, 4 and 6 go in the frame below,
             // so the Base search must then give 0, 2, 3, 5, 7 and the Derived search 3, 5, 7.
             for (int i = 0; i < 8; ++i)
                 made.push_back(&t.AddNew(i % 2 ? Kind::DERIVED : Kind::BASE));
             check("made");
             t.InFrame([&] {
                 GameObject::Destroy(made[1]->GetGameObject());
                 GameObject::DestroyImmediate(made[4]->GetGameObject());
                 GameObject::Destroy(*made[6]);
             });
             check("compacted");
             t.AddNew(Kind::DERIVED);
             // Goes on the oldest object but is the newest component, so it belongs at the end:
             // the order follows components, not their objects.
             t.Add(made[0]->GetGameObject(), Kind::MIXED);
             check("added after the compaction");
             // Removes only the Base component; the Mixed added to the same object must still be
             // found.
             t.InFrame([&] { GameObject::DestroyImmediate(*made[0]); });
             t.AddNew(Kind::BASE);
         }},
        {"AddedUnderAQueuedObject",
         [](ComponentListsTest& t, auto check) {
             Component& a = t.AddNew(Kind::BASE);
             t.InFrame([&] {
                 // The child is there before its parent is queued, so the check below covers a
                 // component whose own object was never passed to Destroy.
                 t.AddNew(Kind::DERIVED, &a.GetGameObject());
                 GameObject::Destroy(a.GetGameObject());
                 t.AddNew(Kind::MIXED);
                 check("child of a queued object");
             });
         }},
    };
    return table;
}

TEST_P(ComponentListsCases, SearchesMatchABruteForceScan) {
    Run();
}

// Pairs each index with both values of the flag: six cases give twelve tests, with names such as
// CompactionKeepsTheOrder_Warm.
INSTANTIATE_TEST_SUITE_P(
    Table, ComponentListsCases,
    ::testing::Combine(::testing::Range(0, static_cast<int>(ComponentListsCases::Table().size())),
                       ::testing::Bool()),
    [](const auto& info) {
        return std::string(ComponentListsCases::Table()[std::get<0>(info.param)].name) +
               (std::get<1>(info.param) ? "_Warm" : "_Cold");
    });

TEST_F(ComponentListsTest, ManyFramesOfChurnMatchABruteForceScan) {
    // A fixed seed replays the same sequence on each run, so a failure named by frame and step can
    // be reproduced.
    std::mt19937 random(20270103);
    // Gives 0 to n - 1; n must not be zero, which is why an empty list is tested for before a
    // target is picked.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int frame = 0; frame < 60; ++frame) {
        InFrame([&] {
            for (int step = 0; step < 12; ++step) {
                // Gathered anew for each step, since the step before may have destroyed components
                // at once and left old pointers dangling.
                std::vector<Component*> live = reference.Live();
                Component* target = live.empty() ? nullptr : live[pick(live.size())];
                GameObject* object = target ? &target->GetGameObject() : nullptr;
                const Kind kind = static_cast<Kind>(pick(4));
                // With nothing alive the only possible step is to add a new object; otherwise the
                // nine operations are about equally likely.
                switch (object ? pick(9) : 0) {
                    case 0:
                        AddNew(kind);
                        break;
                    case 1:
                        AddNew(kind, object);
                        break;
                    case 2:
                        Add(*object, kind);
                        break;
                    case 3:
                        target->SetEnabled(!target->Enabled());
                        break;
                    case 4:
                        object->SetActive(!object->ActiveSelf());
                        break;
                    case 5:
                        GameObject::Destroy(*target);
                        break;
                    case 6:
                        GameObject::Destroy(*object);
                        break;
                    case 7:
                        GameObject::DestroyImmediate(*target);
                        break;
                    case 8:
                        GameObject::DestroyImmediate(*object);
                        break;
                }
                // Checks after about one step in three, some 240 of the 720, so several changes
                // often pile up between two searches.
                if (pick(3) == 0)
                    Check("frame " + std::to_string(frame) + " step " + std::to_string(step));
            }
        });
        Check("after frame " + std::to_string(frame));
    }
}

TEST_F(ComponentListsTest, ANewEngineStartsWithEmptyLists) {
    AddNew(Kind::DERIVED);
    AddNew(Kind::MIXED);
    Check("first engine");
    // Only the Derived counts as a Base; the Mixed does not.
    ASSERT_EQ(engine->FindAll<Base>().size(), 1u);
    // The old engine goes first: assigning over it directly would build the second while the first
    // is still alive.
    engine.reset();
    engine = std::make_unique<Engine>();
    EXPECT_TRUE(engine->FindAll<Base>().empty());
    EXPECT_EQ(engine->FindFirst<Tagged>(), nullptr);
    // The expected answers start afresh too, as the old entries belong to the first engine.
    reference = Reference();
    Component& fresh = AddNew(Kind::BASE);
    Check("second engine");
    EXPECT_EQ(engine->FindFirst<Base>(), &fresh);
}

}  // namespace

}  // namespace vb::test
