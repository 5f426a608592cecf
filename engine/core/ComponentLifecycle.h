#pragma once

namespace vb {

class Component;
class GameObject;

// The lifecycle in one place: waking components (created, enabled), propagating activation
// through a hierarchy, and destroying objects and components with their hooks. Every
// traversal walks a snapshot of checked references, so hooks may change the tree freely.
class ComponentLifecycle {
public:
    // A component just attached: wake it if its object is active.
    static void Attach(Component& component);
    // After an active flag or a parent changed: bring the subtree's hooks up to date.
    static void RefreshActive(GameObject& root);
    static void SetEnabled(Component& component, bool enabled);
    static void DestroyObjectNow(GameObject& object);
    static void DestroyComponentNow(Component& component);
    // Frame step: the before-first-frame hook of every waiting component.
    static void RunStart(Component& component);

private:
    static void Awaken(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
};

}  // namespace vb
