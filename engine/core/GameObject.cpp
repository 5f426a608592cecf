/*
 * Keeps the tree of scene objects and the ownership that goes with it. An object in the tree is
 * held by one unique_ptr, in its parent's _children or its scene's _roots, and moving it means
 * DetachFromOwner followed by AttachTo. Flags and links are changed first, then ComponentLifecycle
 * runs the hooks that follow from them. Deferred destruction goes through the engine's queue,
 * immediate destruction straight to ComponentLifecycle.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace vb {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
    // Children go before this object's own components, each with its own destructor.
    _children.clear();
    _components.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject& ref = *object;
    Scene* scene =
        parent ? parent->GetGameObject()._scene : &Engine::Instance().Scenes().ActiveScene();
    GameObject* parentObject = parent ? &parent->GetGameObject() : nullptr;
    // Links and active state must be in place before the Transform is attached, since attaching
    // can wake it. Under an inactive parent the new object has _activeSelf true but
    // _activeInHierarchy false, so its components stay asleep.
    ref.AttachTo(parentObject, scene, std::move(object));
    ref._activeInHierarchy = parentObject ? parentObject->_activeInHierarchy : true;
    ref._transform =
        &static_cast<Transform&>(ref.AttachComponent(std::unique_ptr<Component>(new Transform())));
    return ref;
}

void GameObject::Destroy(GameObject& object) {
    if (object._destroyQueued || object._destroying) return;
    // Keeps repeated calls from queueing the object twice.
    object._destroyQueued = true;
    Engine::Instance().QueueDestroy(object);
}

void GameObject::Destroy(Component& component) {
    Engine::Instance().QueueDestroy(component);
}

void GameObject::DestroyImmediate(GameObject& object) {
    ComponentLifecycle::DestroyObjectNow(object);
}

void GameObject::DestroyImmediate(Component& component) {
    ComponentLifecycle::DestroyComponentNow(component);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Under an inactive parent this flag changes, but RefreshActive finds the effective state
    // still false and runs no hook.
    _activeSelf = active;
    ComponentLifecycle::RefreshActive(*this);
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref._gameObject = this;
    _components.push_back(std::move(component));
    // List and registry are filled before Attach, so OnCreated can already find the component
    // through GetComponent or FindFirst.
    Engine::Instance().Register(ref);
    ComponentLifecycle::Attach(ref);
    return ref;
}

// The object must be in the list that _parent or _scene leads to, as AttachTo leaves it. The
// returned pointer is then its sole owner, so dropping it destroys the object.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return self;
}

void GameObject::AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self) {
    _parent = parent;
    SetSceneRecursive(scene);
    if (parent)
        parent->_children.push_back(std::move(self));
    else
        scene->_roots.push_back(std::move(self));
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void GameObject::SetParentObject(GameObject* parent) {
    if (parent == _parent || _destroying) return;
    // Null keeps the current scene; otherwise the whole subtree takes the new parent's scene.
    Scene* scene = parent ? parent->_scene : _scene;
    std::unique_ptr<GameObject> self = DetachFromOwner();
    AttachTo(parent, scene, std::move(self));
    // An active object moved under an inactive parent is switched off here.
    ComponentLifecycle::RefreshActive(*this);
}

void GameObject::MoveToScene(Scene& scene) {
    if (_parent || _scene == &scene) return;
    std::unique_ptr<GameObject> self = DetachFromOwner();
    // No RefreshActive follows, because a root's active state depends on _activeSelf alone.
    AttachTo(nullptr, &scene, std::move(self));
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    // Climbs the parent chain, so the cost grows with depth and not with the size of the
    // ancestor's subtree.
    for (const GameObject* o = this; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

}  // namespace vb
