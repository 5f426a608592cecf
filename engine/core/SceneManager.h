#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace vb {

// Progress of an asynchronous scene load, polled each frame.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};

// The loaded scenes, the active one (where new objects go) and the scene of objects that
// survive scene loads. Scenes are built by a loader function (the content layer's templates).
// Owned by the Engine.
class SceneManager {
public:
    // Fills a fresh scene with the objects of the named scene; false when there is no such scene.
    using SceneLoader = std::function<bool(const std::string& name, Scene& scene)>;

    SceneManager();
    ~SceneManager();

    void SetLoader(SceneLoader loader) { _loader = std::move(loader); }

    Scene& ActiveScene() { return *_active; }
    Scene& Persistent() { return *_persistent; }
    std::vector<Scene*> LoadedScenes() const;
    Scene* FindScene(const std::string& name) const;

    // Replaces every loaded scene (but the persistent one) with the named scene, now.
    bool LoadScene(const std::string& name);
    // The same, over the next frames: the operation is done once the new scene's objects exist.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    void UnloadScene(const std::string& name);
    // Keeps a root object alive across scene loads.
    void DontDestroyOnLoad(class GameObject& object);

    // Frame step, at the start of each frame: moves pending loads on.
    void ProcessLoads();
    void DestroyAllScenes();

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        int framesWaited = 0;
    };

    SceneLoader _loader;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    std::vector<PendingLoad> _pending;
};

}  // namespace vb
