#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ComponentLists.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"

namespace vb {

class Component;
class GameObject;

// Where the platform's systems plug into the frame.
enum class FramePhase { INPUT, TRIGGERS, TWEENS, ANIMATION, RENDER };

// The running game: scenes, the component registry, routines, the systems that plug in (the
// tweens among them), and the frame in its fixed order:
//  1 input and app events, 2 trigger overlaps, 3 before-first-frame hooks, 4 every-frame hooks,
//  5 timed routines, 6 tweens, 7 animations, 8 late hooks, 9 render, 10 end-of-frame routines,
//  11 deferred destroys.
// One per process at a time; the app (or a test) owns it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Instance();
    static bool Exists();
    // Changes with every new Engine, so that class-wide state can tell a fresh run.
    static uint64_t Generation();

    SceneManager& Scenes() { return _scenes; }
    RoutineScheduler& Routines() { return _routines; }

    // Runs one frame that covers the given seconds of real time.
    void Frame(float unscaledDelta);
    int AddSystem(FramePhase phase, std::function<void()> system);
    void RemoveSystem(int id);

    void SendAppFocus(bool focused);
    void SendAppQuit();

    // The first component of type T on an active object in any loaded scene.
    template <class T>
    T* FindFirst() const;
    template <class T>
    std::vector<T*> FindAll() const;

    size_t ComponentCount() const { return _registry.size() - _holes; }

    void Register(Component& component);
    void Unregister(Component& component);
    void QueueStart(Component& component);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);

private:
    struct System {
        int id;
        FramePhase phase;
        std::function<void()> run;
    };

    void RunSystems(FramePhase phase);
    void RunStarts();
    template <class Hook>
    void ForEachStarted(Hook hook);
    void ProcessDestroys();
    void CompactRegistry();

    SceneManager _scenes;
    RoutineScheduler _routines;
    std::vector<Component*> _registry;
    size_t _holes = 0;
    // What FindFirst and FindAll walk: the registry's components of one type.
    mutable ComponentLists _typeLists;
    std::vector<Ref<Component>> _startQueue;
    std::vector<Ref<GameObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    // Shared, so a system may add or remove systems while it runs.
    std::vector<std::shared_ptr<System>> _systems;
    int _nextSystemId = 1;
};

}  // namespace vb

#include "engine/core/GameObject.h"

namespace vb {

template <class T>
T* Engine::FindFirst() const {
    for (const ComponentLists::Entry& e : _typeLists.Of<T>(_registry)) {
        const Component* c = _registry[e.slot];
        if (!c || !c->GetGameObject().ActiveInHierarchy() || c->GetGameObject().IsDestroying())
            continue;
        return static_cast<T*>(e.match);
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindAll() const {
    std::vector<T*> found;
    for (const ComponentLists::Entry& e : _typeLists.Of<T>(_registry)) {
        const Component* c = _registry[e.slot];
        if (c && c->GetGameObject().ActiveInHierarchy()) found.push_back(static_cast<T*>(e.match));
    }
    return found;
}

}  // namespace vb
