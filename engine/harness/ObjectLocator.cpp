/*
 * Searches the loaded scenes for an active object. A single name is looked for at any depth, while
 * a path must match name by name from a scene root down; ScreenPoint puts the found object's
 * position through the main camera. The pointer returned is not owned by the caller.
 */
#include "engine/harness/ObjectLocator.h"

#include <sstream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"

namespace vb {

namespace {
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    std::string part;
    // Empty parts are dropped, so "/Canvas//Play" equals "Canvas/Play", and "/Play" is a single
    // name found at any depth.
    while (std::getline(in, part, '/'))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

GameObject* FindByName(GameObject& object, const std::string& name) {
    // An inactive object is passed over with everything under it.
    if (!object.ActiveInHierarchy()) return nullptr;
    // The parent is tested before its children, so among equal names the first in depth-first
    // order wins.
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children())
        if (GameObject* found = FindByName(*child, name)) return found;
    return nullptr;
}

GameObject* FindByPath(GameObject& object, const std::vector<std::string>& parts, size_t at) {
    if (!object.ActiveInHierarchy() || object.Name() != parts[at]) return nullptr;
    if (at + 1 == parts.size()) return &object;
    // Every child is tried, so with two siblings named "Lobby" the path "Lobby/Play" still finds a
    // "Play" that only the second has.
    for (const auto& child : object.Children())
        if (GameObject* found = FindByPath(*child, parts, at + 1)) return found;
    return nullptr;
}
}  // namespace

GameObject* ObjectLocator::Find(const std::string& nameOrPath) {
    std::vector<std::string> parts = Split(nameOrPath);
    if (parts.empty()) return nullptr;
    for (Scene* scene : Engine::Instance().Scenes().LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            GameObject* found =
                parts.size() == 1 ? FindByName(*root, parts[0]) : FindByPath(*root, parts, 0);
            if (found) return found;
        }
    }
    return nullptr;
}

std::optional<Vector2> ObjectLocator::ScreenPoint(const std::string& nameOrPath) {
    GameObject* object = Find(nameOrPath);
    Camera* camera = Camera::Main();
    if (!object || !camera) return std::nullopt;
    return camera->WorldToScreen(object->GetTransform().Position());
}

}  // namespace vb
