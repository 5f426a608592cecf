#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace vb {

class GameObject;
class Transform;
class Collider2D;

// Base of every behaviour attached to a scene object. The engine calls its hooks in a fixed
// order (see Engine); a derived class that declares a hook replaces the base one entirely.
// Owned by its GameObject.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True while the component gets its every-frame hooks: enabled on an active object.
    bool IsActiveAndEnabled() const { return _enabledState; }

    template <class T>
    T* GetComponent() const;

    // Routines run until they finish, are stopped, or the component is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentLifecycle;
    friend class TriggerSystem;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _enabledState = false;
    bool _startQueued = false;
    bool _destroying = false;
    size_t _registryIndex = 0;
};

}  // namespace vb

#include "engine/core/GameObject.h"

namespace vb {
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
}  // namespace vb
