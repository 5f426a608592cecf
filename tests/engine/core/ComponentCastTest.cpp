#include "engine/core/ComponentCast.h"

#include <typeinfo>
#include <utility>

#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace vb::test {

namespace {

class Plain : public Component {};
class Grown : public Plain {};
class Marked {
public:
    virtual ~Marked() = default;
    int mark = 3;
};
// The interface sits after the component in the object: its address differs from the
// component's.
class Both : public Component, public Marked {};
class BothGrown : public Both {};

// Many classes of one template, so that the table's slots are shared and taken over.
template <int N>
class Numbered : public Plain {};

template <int... N>
void AddNumbered(GameObject& object, std::integer_sequence<int, N...>) {
    (object.AddComponent<Numbered<N>>(), ...);
}

}  // namespace

class ComponentCastTest : public EngineFixture {
protected:
    // Every component of the object, asked as T twice over in turns with the others, against
    // dynamic_cast.
    template <class T>
    void ExpectAsDynamicCast(const GameObject& object) {
        for (int round = 0; round < 2; ++round)
            for (const auto& c : object.Components())
                EXPECT_EQ(ComponentCast<T>(c.get()), dynamic_cast<T*>(c.get()))
                    << typeid(*c).name() << " as " << typeid(T).name() << ", round " << round;
    }
};

TEST_F(ComponentCastTest, AnswersAsDynamicCastForEveryClassAndTarget) {
    GameObject& object = GameObject::Create("o");
    object.AddComponent<Plain>();
    object.AddComponent<Grown>();
    object.AddComponent<Both>();
    object.AddComponent<BothGrown>();
    AddNumbered(object, std::make_integer_sequence<int, 80>{});
    ExpectAsDynamicCast<Component>(object);
    ExpectAsDynamicCast<Plain>(object);
    ExpectAsDynamicCast<Grown>(object);
    ExpectAsDynamicCast<Both>(object);
    ExpectAsDynamicCast<Marked>(object);
    ExpectAsDynamicCast<BothGrown>(object);
    ExpectAsDynamicCast<Numbered<7>>(object);
    ExpectAsDynamicCast<Transform>(object);
}

TEST_F(ComponentCastTest, FindsTheInterfaceAtItsOwnAddress) {
    GameObject& object = GameObject::Create("o");
    BothGrown& both = object.AddComponent<BothGrown>();
    Marked* marked = object.GetComponent<Marked>();
    ASSERT_EQ(marked, static_cast<Marked*>(&both));
    EXPECT_NE(static_cast<void*>(marked), static_cast<void*>(static_cast<Component*>(&both)));
    EXPECT_EQ(marked->mark, 3);
    EXPECT_EQ(ComponentCast<Marked>(nullptr), nullptr);
}

}  // namespace vb::test
