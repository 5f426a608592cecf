/*
 * Empties a scene from its last root to its first; DestroyImmediate must take each root off the
 * list for the loop to end.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace vb {

Scene::~Scene() {
    DestroyAll();
}

void Scene::DestroyAll() {
    while (!_roots.empty()) GameObject::DestroyImmediate(*_roots.back());
}

}  // namespace vb
