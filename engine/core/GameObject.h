#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace vb {

class Component;
class Scene;
class Transform;

// A scene object: a name, tag, layer, active flag, its components (the Transform first) and its
// children. Owned by its parent, or by its scene when it is a root.
class GameObject final : public Object {
public:
    // A new active object, a root of the active scene or a child of parent.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // Destroyed at the end of the frame; it is still found until then.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    // Destroyed at once, with its children and components.
    static void DestroyImmediate(GameObject& object);
    static void DestroyImmediate(Component& component);

    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroying() const { return _destroying; }
    // Destroy was called: the object goes at the end of the frame.
    bool IsDestroyQueued() const { return _destroyQueued || _destroying; }

    Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }
    GameObject* Parent() const { return _parent; }
    // This object is `ancestor` or somewhere under it.
    bool IsWithin(const GameObject& ancestor) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }

    // Moves this object under another parent (or to the root of its scene when null).
    void SetParentObject(GameObject* parent);
    // Moves a root object into another scene.
    void MoveToScene(Scene& scene);

private:
    friend class Scene;
    friend class Transform;
    friend class ComponentLifecycle;
    explicit GameObject(std::string name);

    Component& AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self);
    void SetSceneRecursive(Scene* scene);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    bool _destroyQueued = false;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

}  // namespace vb

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"

namespace vb {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    return static_cast<T&>(AttachComponent(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (auto* found = ComponentCast<T>(c.get())) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : _components)
        if (auto* f = ComponentCast<T>(c.get())) found.push_back(f);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !_activeInHierarchy) return found;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (const auto& child : _children)
        for (T* f : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(f);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace vb
