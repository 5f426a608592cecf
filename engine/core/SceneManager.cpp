/*
 * Holds the loaded scenes in a list and the persistent scene outside it, which is why a scene load
 * leaves the persistent one in place. LoadScene swaps the whole list for one fresh scene and lets
 * the loader fill it. LoadSceneAsync only queues a request, which later ProcessLoads calls turn
 * into a LoadScene.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace vb {

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    _scenes.push_back(std::make_unique<Scene>("Untitled"));
    _active = _scenes.back().get();
}

SceneManager::~SceneManager() {
    DestroyAllScenes();
}

// Only the objects go; the Scene instances stay, so the active pointer remains valid.
void SceneManager::DestroyAllScenes() {
    for (auto& scene : _scenes) scene->DestroyAll();
    if (_persistent) _persistent->DestroyAll();
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) scenes.push_back(scene.get());
    scenes.push_back(_persistent.get());
    return scenes;
}

// The first match wins when names repeat, and the persistent scene is not searched.
Scene* SceneManager::FindScene(const std::string& name) const {
    for (const auto& scene : _scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

bool SceneManager::LoadScene(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    // Old scenes go first, so that the new scene's managers find no stale twins.
    std::vector<std::unique_ptr<Scene>> old = std::move(_scenes);
    _scenes.clear();
    Scene* fresh = scene.get();
    _scenes.push_back(std::move(scene));
    // Set before the old objects are destroyed, so a destroy hook that asks for the active scene
    // gets the fresh one.
    _active = fresh;
    for (auto& s : old) s->DestroyAll();
    old.clear();
    if (!_loader || !_loader(name, *fresh)) {
        Log::Line("SceneManager: no scene named \"" + name + "\"; an empty scene is loaded");
        return false;
    }
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    _pending.push_back({name, operation, 0});
    return operation;
}

void SceneManager::UnloadScene(const std::string& name) {
    auto it = std::find_if(_scenes.begin(), _scenes.end(),
                           [&](const auto& s) { return s->Name() == name; });
    if (it == _scenes.end()) return;
    // Off the list before its objects are destroyed, so their hooks no longer find it, yet held
    // here until they are gone.
    std::unique_ptr<Scene> scene = std::move(*it);
    _scenes.erase(it);
    // Unloading the last scene puts an empty one in its place, so there is still a scene to make
    // active.
    if (_scenes.empty()) _scenes.push_back(std::make_unique<Scene>("Untitled"));
    if (_active == scene.get()) _active = _scenes.front().get();
    scene->DestroyAll();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.Parent()) {
        Log::Line("SceneManager: only a root object can survive scene loads: " + object.Name());
        return;
    }
    object.MoveToScene(*_persistent);
}

void SceneManager::ProcessLoads() {
    if (_pending.empty()) return;
    // Only the front request moves on, so two queued loads take four calls, two each.
    PendingLoad& load = _pending.front();
    // One frame reading, then the switch: a caller polling each frame sees progress first.
    if (load.framesWaited++ == 0) {
        load.operation->progress = 0.9f;
        return;
    }
    // Moved out and erased before the load runs, because the loader or a destroy hook may queue
    // another load, and the growing vector would leave the reference dangling.
    PendingLoad done = std::move(load);
    _pending.erase(_pending.begin());
    LoadScene(done.name);
    done.operation->progress = 1;
    done.operation->isDone = true;
}

}  // namespace vb
