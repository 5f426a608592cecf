#pragma once

#include "engine/core/SceneManager.h"

namespace vb {

// Builds scenes from content: scene N is the template "Scenes/N" (content/Scenes/N.json), all
// of its roots built inactive, references resolved, then activated in order. Stateless.
class ContentScenes {
public:
    // For SceneManager::SetLoader; false (after one log line) when the scene file is missing.
    [[nodiscard]] static SceneManager::SceneLoader Loader();
    static bool Build(const std::string& name, Scene& scene);
};

}  // namespace vb
