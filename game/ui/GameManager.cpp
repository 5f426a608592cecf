#include "game/ui/GameManager.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/Lobby.h"
#include "game/ui/MainView.h"
#include "game/ui/UIManager.h"

namespace vb {

namespace {
constexpr int TARGET_FRAME_RATE = 60;
}  // namespace

const char* GameManager::SceneName(Configs::SCENE_INDEX scene) {
    return scene == Configs::SCENE_INDEX::LOAD ? "Boot" : "Main";
}

void GameManager::OnCreated() {
    Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    Application::SetVSync(false);
    // Multi-touch needs nothing: the engine tracks one pointer only (the mouse or first touch).
    Engine::Instance().Scenes().DontDestroyOnLoad(GetGameObject());
}

void GameManager::OnEnabled() {
    // Routines run only once the component is enabled, right after its creation.
    if (_isBooted) return;
    _isBooted = true;
    LoadScene(Configs::SCENE_INDEX::MAIN);
}

void GameManager::LoadScene(Configs::SCENE_INDEX scene) {
    StartRoutine(LoadAsynch(scene));
}

Routine GameManager::LoadAsynch(Configs::SCENE_INDEX sceneIndex) {
    std::shared_ptr<AsyncOperation> load =
        Engine::Instance().Scenes().LoadSceneAsync(SceneName(sceneIndex));
    while (!load->isDone) co_await Wait::NextFrame();
    load.reset();
    Log::Info("Load Scene done");
    MainView* view = MainView::Instance();
    if (view) view->ShowLobby();
    // The lobby is built later in this frame and its pictures come in a share a frame after;
    // the bar shows how much of them is in and goes once they all are.
    Lobby* lobby = view ? view->GetLobby() : nullptr;
    float progress = 0;
    do {
        co_await Wait::NextFrame();
        progress = lobby && lobby->IsActiveAndEnabled() ? lobby->PictureProgress() : 1;
        UIManager* ui = UIManager::Instance();
        if (LoadingScreen* loading = ui ? ui->GetLoadingScreen() : nullptr)
            loading->ShowProgress(progress);
    } while (progress < 1);
    // The start-up benchmarks time the way to here.
    Log::Line("Lobby ready");
}

void GameManager::ShowLogBugSnag(const std::string& mess) {
    if (CrashReporter* reporter = Services::GetCrashReporter())
        reporter->Notify("InvalidOperation", mess);
}

}  // namespace vb
