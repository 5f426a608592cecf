/*
 * Turns changes of the active, enabled and destroying flags into hook calls. Awaken runs OnCreated
 * once and then Enable, which queues the component for the engine to pass to RunStart. _enabled is
 * what was asked for, while _enabledState is what the hooks were last told. _created,
 * _enabledState and _started are set before the hook they go with, so a hook that calls back in
 * finds the new state.
 */
#include "engine/core/ComponentLifecycle.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace vb {

namespace {
// Parents come out before their children, an order RefreshActive depends on.
void CollectSubtree(GameObject& root, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(root);
    for (const auto& child : root.Children()) CollectSubtree(*child, out);
}

std::vector<Ref<Component>> ComponentsOf(const GameObject& object) {
    std::vector<Ref<Component>> refs;
    refs.reserve(object.Components().size());
    for (const auto& c : object.Components()) refs.emplace_back(c.get());
    return refs;
}
}  // namespace

void ComponentLifecycle::Attach(Component& component) {
    if (component.GetGameObject().ActiveInHierarchy()) Awaken(component);
}

void ComponentLifecycle::Awaken(Component& component) {
    Ref<Component> ref(component);
    if (component._destroying) return;
    if (!component._created) {
        component._created = true;
        component.OnCreated();
        if (!ref) return;
    }
    // OnCreated may have enabled the component itself or switched its object off, so these
    // conditions are read after the hook.
    if (component._enabled && !component._enabledState &&
        component.GetGameObject().ActiveInHierarchy())
        Enable(component);
}

void ComponentLifecycle::Enable(Component& component) {
    component._enabledState = true;
    // Turning a component off and on before its first OnStart leaves one queue entry, because
    // _startQueued stays true until RunStart.
    if (!component._started && !component._startQueued) {
        component._startQueued = true;
        Engine::Instance().QueueStart(component);
    }
    component.OnEnabled();
}

void ComponentLifecycle::Disable(Component& component) {
    // Cleared first, so StartRoutine called from OnDisabled is refused.
    component._enabledState = false;
    Engine::Instance().Routines().StopAll(component);
    component.OnDisabled();
}

void ComponentLifecycle::RefreshActive(GameObject& root) {
    std::vector<Ref<GameObject>> subtree;
    CollectSubtree(root, subtree);
    for (auto& ref : subtree) {
        GameObject* object = ref.Get();
        if (!object || object->_destroying) continue;
        // Inside the subtree the parent was updated earlier in this loop. When root is switched
        // off, a child whose _activeSelf is true reads false here and goes off too.
        bool parentActive = object->_parent ? object->_parent->_activeInHierarchy : true;
        bool active = object->_activeSelf && parentActive;
        if (active == object->_activeInHierarchy) continue;
        object->_activeInHierarchy = active;
        for (auto& c : ComponentsOf(*object)) {
            // A hook that flips this object again starts its own RefreshActive, so this pass stops
            // instead of applying the older state.
            if (!c || !ref || ref->_activeInHierarchy != active) break;
            if (active)
                Awaken(*c);
            else if (c->_enabledState)
                Disable(*c);
        }
    }
}

void ComponentLifecycle::SetEnabled(Component& component, bool enabled) {
    // Kept even when no hook can run yet; Awaken reads it once the object becomes active.
    component._enabled = enabled;
    if (!component._created || component._destroying) return;
    if (!component.GetGameObject().ActiveInHierarchy()) return;
    if (enabled && !component._enabledState) Enable(component);
    if (!enabled && component._enabledState) Disable(component);
}

void ComponentLifecycle::RunStart(Component& component) {
    // Cleared even on the early return, so a component disabled while waiting is queued again by
    // its next Enable.
    component._startQueued = false;
    if (component._started || !component._enabledState || component._destroying) return;
    component._started = true;
    component.OnStart();
}

void ComponentLifecycle::DestroyObjectNow(GameObject& object) {
    if (object._destroying) return;
    std::vector<Ref<GameObject>> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is marked before the first hook, so a nested DestroyObjectNow on one of
    // its objects returns at once.
    for (auto& ref : subtree) ref->_destroying = true;
    for (auto& ref : subtree) {
        if (!ref) continue;
        for (auto& c : ComponentsOf(*ref))
            if (c && c->_enabledState) Disable(*c);
        if (ref) ref->_activeInHierarchy = false;
    }
    for (auto& ref : subtree) {
        if (!ref) continue;
        for (auto& c : ComponentsOf(*ref)) {
            if (!c || c->_destroying) continue;
            c->_destroying = true;
            // A component that never woke had no OnCreated, so it gets no OnDestroyed.
            if (c->_created) c->OnDestroyed();
        }
    }
    if (Ref<GameObject> alive(object); alive) {
        std::unique_ptr<GameObject> owned = object.DetachFromOwner();
        owned.reset();
    }
}

void ComponentLifecycle::DestroyComponentNow(Component& component) {
    if (component._destroying) return;
    // GameObject keeps a raw _transform pointer that GetTransform dereferences; removal would
    // leave it dangling.
    if (dynamic_cast<Transform*>(&component)) {
        Log::Line("Destroy: a Transform cannot be removed; destroy its GameObject instead");
        return;
    }
    Ref<Component> ref(component);
    if (component._enabledState) Disable(component);
    if (!ref) return;
    component._destroying = true;
    if (component._created) component.OnDestroyed();
    if (!ref) return;
    auto& list = component._gameObject->_components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            // Moved out before the erase, so the destructor runs when the list no longer holds the
            // component.
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            break;
        }
    }
}

}  // namespace vb
