#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeName.h"

namespace vb {

// Base of each game-wide manager: one instance per type, found in the loaded scenes or made on
// first access. Once a component of the type is destroyed, Instance answers nothing for the
// rest of the run (shutdown order is then harmless).
template <class T>
class Singleton : public Component {
public:
    static T* Instance() {
        State& state = GetState();
        if (state.isQuit) return nullptr;
        if (T* held = state.instance.Get()) return held;
        if (T* found = Engine::Instance().FindFirst<T>()) {
            state.instance = Ref<T>(found);
            return found;
        }
        // Made here it has only its constructor defaults: managers that need content values
        // must already be in the scene.
        GameObject& object = GameObject::Create(TypeNameOf<T>());
        T& created = object.AddComponent<T>();
        state.instance = Ref<T>(created);
        return &created;
    }
    static void Reset() { GetState().instance = Ref<T>(); }
    static bool Exists() { return static_cast<bool>(GetState().instance); }
    static bool IsQuitting() { return GetState().isQuit; }

protected:
    Singleton() = default;
    ~Singleton() override { GetState().isQuit = true; }

private:
    struct State {
        Ref<T> instance;
        bool isQuit = false;
        uint64_t generation = 0;
    };
    // Class-wide state, fresh for every new engine run (tests start many).
    static State& GetState() {
        static State state;
        if (state.generation != Engine::Generation())
            state = State{{}, false, Engine::Generation()};
        return state;
    }
};

}  // namespace vb
