#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "game/core/Configs.h"
#include "game/core/Singleton.h"

namespace vb {

// The boot service of the first scene: sets the frame rate and input mode once, survives the
// change of scene, loads the main scene and then shows the lobby. Reached through Instance.
class GameManager : public Singleton<GameManager> {
public:
    // The scene file each scene number loads ("Scenes/<name>").
    static const char* SceneName(Configs::SCENE_INDEX scene);

    void LoadScene(Configs::SCENE_INDEX scene);
    // A handled error report to the crash reporter.
    void ShowLogBugSnag(const std::string& mess);

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    Routine LoadAsynch(Configs::SCENE_INDEX sceneIndex);

    bool _isBooted = false;
};

}  // namespace vb
