/*
 * Drives the running game frame by frame and keeps the registry that hooks and searches by type
 * walk. Components enter the registry through Register and leave a null slot through Unregister;
 * starts and destroys are queued and carried out at set points of Frame. Hooks may add or remove
 * components at nearly every step, so loops go by index or over a snapshot, and slots move only in
 * CompactRegistry, the last work of the frame.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Input.h"
#include "engine/core/PhaseTimer.h"
#include "engine/core/Time.h"

namespace vb {

namespace {
Engine* g_engine = nullptr;
uint64_t g_generation = 0;
}  // namespace

// Time and Input hold class-wide state, so both are reset or a second engine would inherit the
// first one's.
Engine::Engine() {
    assert(!g_engine && "only one Engine at a time");
    g_engine = this;
    ++g_generation;
    Time::Reset();
    Input::Reset();
}

Engine::~Engine() {
    // Systems go before the scenes: one may keep what scene objects refer to (the tweens).
    _systems.clear();
    _scenes.DestroyAllScenes();
    // Cleared last, so code that runs during scene teardown can still call Instance().
    g_engine = nullptr;
}

Engine& Engine::Instance() {
    assert(g_engine && "no Engine: create one before any scene object");
    return *g_engine;
}

bool Engine::Exists() {
    return g_engine != nullptr;
}

uint64_t Engine::Generation() {
    return g_generation;
}

void Engine::Frame(float unscaledDelta) {
    Time::Advance(unscaledDelta);
    Input::BeginFrame();
    RunSystems(FramePhase::INPUT);
    _scenes.ProcessLoads();
    PhaseTimer::Mark("input");
    RunSystems(FramePhase::TRIGGERS);
    // Comes before the update pass, which skips components that have not started.
    RunStarts();
    PhaseTimer::Mark("start");
    ForEachStarted([](Component& c) { c.OnUpdate(); });
    PhaseTimer::Mark("update");
    _routines.ResumeTimed();
    PhaseTimer::Mark("routines");
    RunSystems(FramePhase::TWEENS);
    RunSystems(FramePhase::ANIMATION);
    ForEachStarted([](Component& c) { c.OnLateUpdate(); });
    PhaseTimer::Mark("late update");
    RunSystems(FramePhase::RENDER);
    PhaseTimer::Mark("draw");
    // End-of-frame routines run before the queued destroys, so they can still reach objects
    // destroyed this frame.
    _routines.ResumeEndOfFrame();
    ProcessDestroys();
    CompactRegistry();
    PhaseTimer::Mark("end of frame");
}

int Engine::AddSystem(FramePhase phase, std::function<void()> system) {
    _systems.push_back(std::make_shared<System>(System{_nextSystemId, phase, std::move(system)}));
    return _nextSystemId++;
}

void Engine::RemoveSystem(int id) {
    std::erase_if(_systems, [id](const std::shared_ptr<System>& s) { return s->id == id; });
}

void Engine::RunSystems(FramePhase phase) {
    for (size_t i = 0; i < _systems.size(); ++i) {
        // The copy keeps the system alive if it removes itself while running.
        std::shared_ptr<System> system = _systems[i];
        if (system->phase == phase) system->run();
    }
}

void Engine::RunStarts() {
    // Components woken by a before-first-frame hook start in the same pass.
    for (size_t i = 0; i < _startQueue.size(); ++i) {
        // Copied, since a hook that queues another start may reallocate the queue.
        Ref<Component> ref = _startQueue[i];
        if (ref) ComponentLifecycle::RunStart(*ref);
    }
    _startQueue.clear();
}

template <class Hook>
void Engine::ForEachStarted(Hook hook) {
    // Components added during the pass wait for the next frame: they have not started.
    size_t count = _registry.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _registry[i];
        if (c && c->_enabledState && c->_started && !c->_destroying) hook(*c);
    }
}

void Engine::SendAppFocus(bool focused) {
    std::vector<Ref<Component>> targets;
    for (Component* c : _registry)
        if (c && c->_enabledState) targets.emplace_back(c);
    for (auto& ref : targets)
        if (ref && ref->_enabledState) ref->OnAppFocus(focused);
}

void Engine::SendAppQuit() {
    std::vector<Ref<Component>> targets;
    for (Component* c : _registry)
        if (c && c->_enabledState) targets.emplace_back(c);
    // Unlike focus, quit does not check the enabled state again: a component disabled by an
    // earlier quit hook is still told.
    for (auto& ref : targets)
        if (ref) ref->OnAppQuit();
}

void Engine::Register(Component& component) {
    component._registryIndex = _registry.size();
    _registry.push_back(&component);
}

void Engine::Unregister(Component& component) {
    size_t index = component._registryIndex;
    // A second call finds the slot already null, so a hole is counted once.
    if (index < _registry.size() && _registry[index] == &component) {
        _registry[index] = nullptr;
        ++_holes;
    }
}

void Engine::QueueStart(Component& component) {
    _startQueue.emplace_back(component);
}

void Engine::QueueDestroy(GameObject& object) {
    _destroyObjects.emplace_back(object);
}

void Engine::QueueDestroy(Component& component) {
    _destroyComponents.emplace_back(component);
}

void Engine::ProcessDestroys() {
    // Destroy hooks may queue more destroys; those happen in this same step.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // Moved to a local list, because hooks may append to the member during the loop.
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& ref : components)
            if (ref) ComponentLifecycle::DestroyComponentNow(*ref);
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& ref : objects)
            if (ref) ComponentLifecycle::DestroyObjectNow(*ref);
    }
}

void Engine::CompactRegistry() {
    if (_holes == 0) return;
    // Must come first: it works out the new positions from the null slots that the loop below
    // overwrites.
    _typeLists.Compact(_registry);
    size_t write = 0;
    for (Component* c : _registry) {
        if (!c) continue;
        c->_registryIndex = write;
        // [A, null, B, null, C] becomes A, B, C at 0, 1, 2; write never passes the slot being
        // read.
        _registry[write++] = c;
    }
    _registry.resize(write);
    _holes = 0;
}

}  // namespace vb
