#include <cstdio>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "app/DemoUiScene.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/app/AppPaths.h"
#include "engine/app/ContentAssets.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/Runner.h"
#include "engine/app/TapCheck.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/SpriteCache.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/services/OverlayAdPresenter.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/Services.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiLocator.h"
#include "game/content/GameContentTypes.h"
#include "game/core/UserData.h"
#include "game/tools/StateReport.h"
#include "game/tools/autoplay/AutoPlayer.h"

namespace {

constexpr int EXIT_BAD_ARGUMENTS = 2;
constexpr int EXIT_NO_DATA_FOLDER = 1;
constexpr int EXIT_CONTENT_ERRORS = 3;

bool OpenPlayerData(const vb::LaunchOptions& options) {
    std::optional<vb::DataFolder> folder = vb::DataFolder::Open(options.dataDir);
    if (!folder) return false;
    vb::AppPaths::SetDataDir(folder->Path());
    vb::AppPaths::SetGalleryDir(options.galleryDir.empty() ? folder->Join("Gallery")
                                                           : options.galleryDir);
    return vb::Prefs::Open(folder->Path());
}

// Loads every record and template and reports each problem; status 3 when there is any.
int CheckContent() {
    vb::ContentAssets::RegisterForCheck();
    std::vector<std::string> problems = vb::ContentCheck::Run(vb::Resources::Root());
    for (std::string& problem : vb::ServiceSettings::Check(vb::Resources::Root()))
        problems.push_back(std::move(problem));
    for (const std::string& problem : problems) vb::Log::Line(problem);
    vb::Log::Line("content check: " + std::to_string(problems.size()) + " problem(s) in " +
                  vb::Resources::Root().string());
    return problems.empty() ? 0 : EXIT_CONTENT_ERRORS;
}

// Ads of the stand-in appear as a full-screen overlay the player closes.
void InstallAdOverlay(const vb::ServiceSettings& settings) {
    vb::LocalAdMediation* ads = vb::Services::LocalAds();
    if (!ads) return;
    vb::OverlayAdPresenter::Art art{vb::Resources::Load<vb::Sprite>("Sprites/UI/Dim"),
                                    vb::Resources::Load<vb::Sprite>("Sprites/UI/PanelMedium"),
                                    vb::Resources::Load<vb::Sprite>("Sprites/UI/ButtonClose")};
    float countdown = std::max(settings.adMediation.autoCloseSeconds, 1.0f);
    ads->SetPresenter(std::make_unique<vb::OverlayAdPresenter>(std::move(art), countdown));
}

// Starts the game inside the running engine.
void StartGame(vb::Platform& platform, const vb::LaunchOptions& options) {
    vb::Engine& engine = platform.engine;
    vb::ContentAssets::Register(platform.sprites.Loader(), platform.flatImages);
    vb::ServiceSettings settings = vb::ServiceSettings::Load(vb::Resources::Root());
    settings.ApplyAdsOption(options.ads);
    vb::Services::StartLocal(engine, settings);
    InstallAdOverlay(settings);
    vb::TriggerSystem::Instance();
    vb::AnimationSystem::Instance();
    engine.Scenes().SetLoader([platform, content = vb::ContentScenes::Loader()](
                                  const std::string& name, vb::Scene& scene) {
        if (name == vb::DEMO_SCENE_NAME)
            return vb::BuildDemoScene(scene, platform.sprites, platform.device);
        if (name == vb::DEMO_UI_SCENE_NAME) return vb::BuildDemoUiScene(scene, platform.sprites);
        return content(name, scene);
    });
    // The boot scene loads "Main", whose UserData prepares the player's folders; any other
    // scene started directly gets the store here.
    std::string scene = options.scene.empty() ? "Boot" : options.scene;
    engine.Scenes().LoadScene(scene);
    if (scene != "Boot") vb::UserData::Instance();
    // The app starts focused, as a window does; the ad pacing counts that as the launch.
    engine.SendAppFocus(true);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    // Static, as the hooks below refer to it: in a browser the frames run after main is gone.
    static const vb::LaunchOptions options = vb::LaunchOptions::Parse(args, error);
    if (!error.empty()) {
        vb::Log::Line("velvetbloom: " + error);
        std::fprintf(stderr, "%s\n", vb::LaunchOptions::Usage());
        return EXIT_BAD_ARGUMENTS;
    }
    vb::EngineContentTypes::Register(vb::TypeRegistry::Global());
    vb::GameContentTypes::Register();
    if (options.checkContent) return CheckContent();
    vb::Runner::FixCalendarWhenHeadless(options);
    if (!OpenPlayerData(options)) return EXIT_NO_DATA_FOLDER;
    vb::Runner::Hooks hooks;
    hooks.start = [&](vb::Platform& platform) { StartGame(platform, options); };
    hooks.locate = [](const std::string& name) { return vb::TapCheck::Find(name); };
    hooks.stop = [] { vb::Services::Shutdown(); };
    if (options.autoplayDolls > 0) {
        hooks.driver = [](vb::Runner::Hooks::Screenshot screenshot) {
            vb::AutoPlayer::Settings settings;
            settings.dolls = options.autoplayDolls;
            settings.seed = options.seed;
            settings.galleryDir = options.screenshotDir;
            return std::make_unique<vb::AutoPlayer>(settings, std::move(screenshot));
        };
    }
    hooks.checksum = [] { return vb::StateReport::Line(); };
    // Static too: a browser leaves main through its callers' clean-ups, the runner stays.
    static std::unique_ptr<vb::Runner> runner;
    runner = std::make_unique<vb::Runner>(options, std::move(hooks));
    int status = static_cast<int>(runner->Run());
    runner.reset();
    vb::AudioSystem::Instance().Shutdown();
    vb::FontLibrary::CloseAll();
    vb::Prefs::Close();
    return status;
}
