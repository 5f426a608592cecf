#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "app/DemoUiScene.h"
#include "app/DeveloperTools.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/app/CommandLine.h"
#include "engine/app/ContentAssets.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/Runner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/ShippedFiles.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ContentScenes.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/SpriteCache.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/services/OverlayAdPresenter.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/Services.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiLocator.h"
#include "game/content/GameContentTypes.h"
#include "game/core/UserData.h"

namespace {

constexpr int EXIT_BAD_ARGUMENTS = 2;
constexpr int EXIT_NO_DATA_FOLDER = 1;
constexpr int EXIT_CONTENT_ERRORS = 3;
constexpr int EXIT_DATA_FOLDER_IN_USE = 5;

// The data folder, locked for this game; 0, or the exit status when the game cannot go on.
int OpenPlayerData(const vb::LaunchOptions& options) {
    std::optional<vb::DataFolder> folder = vb::DataFolder::Open(options.dataDir);
    if (!folder) return EXIT_NO_DATA_FOLDER;
    if (vb::DataFolderLock::Acquire(folder->Path()) == vb::DataFolderLock::Outcome::IN_USE) {
        vb::Log::Line(vb::DataFolderLock::InUseMessage(folder->Path()));
        return EXIT_DATA_FOLDER_IN_USE;
    }
    vb::AppPaths::SetDataDir(folder->Path());
    vb::AppPaths::SetGalleryDir(options.galleryDir.empty() ? folder->Join("Gallery")
                                                           : options.galleryDir);
    // A store that cannot be opened at all leaves the game playing from memory (it says so).
    (void)vb::Prefs::Open(folder->Path());
    return 0;
}

// The content folder the option names, else the one shipped with the game.
bool UseContent(const vb::LaunchOptions& options) {
    if (!options.contentDir.empty())
        vb::Resources::SetRoot(std::filesystem::absolute(options.contentDir));
    std::error_code error;
    if (std::filesystem::is_directory(vb::Resources::Root(), error)) return true;
    vb::Log::Error("velvetbloom: no content folder" +
                   (vb::Resources::Root().empty()
                        ? std::string(" beside the program or under its prefix")
                        : " at " + vb::Resources::Root().string()) +
                   "; name one with --content-dir or " + vb::ShippedFiles::CONTENT_VARIABLE);
    return false;
}

// Loads every record and template and reports each problem; status 3 when there is any.
int CheckContent() {
    vb::ContentAssets::RegisterForCheck();
    const std::vector<std::string> leftOut = vb::DeveloperTools::ContentLeftOut();
    std::vector<std::string> problems =
        vb::ContentCheck::Run(vb::Resources::Root(), vb::TypeRegistry::Global(), leftOut);
    for (std::string& problem : vb::ServiceSettings::Check(vb::Resources::Root()))
        problems.push_back(std::move(problem));
    for (const std::string& problem : problems) vb::Log::Line(problem);
    if (!vb::DeveloperTools::Linked())
        vb::Log::Report("content check: " + std::to_string(leftOut.size()) +
                        " scene(s) and folder(s) of the tools left out (built without them)");
    else
        vb::Log::Report(vb::DeveloperTools::CatalogLine());
    vb::Log::Report("content check: " + std::to_string(problems.size()) + " problem(s) in " +
                    vb::Resources::Root().string());
    return problems.empty() ? 0 : EXIT_CONTENT_ERRORS;
}

// Ads of the stand-in appear as a full-screen overlay the player closes.
void InstallAdOverlay(const vb::ServiceSettings& settings) {
    vb::LocalAdMediation* ads = vb::Services::LocalAds();
    // There may be no local ad service, and then there is nothing to present.
    if (!ads) return;
    vb::OverlayAdPresenter::Art art{vb::Resources::Load<vb::Sprite>("Sprites/UI/Dim"),
                                    vb::Resources::Load<vb::Sprite>("Sprites/UI/PanelMedium"),
                                    vb::Resources::Load<vb::Sprite>("Sprites/UI/ButtonClose")};
    // Keeps the countdown at one second or more: a setting of 0 becomes 1, while 5 stays 5.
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
    vb::QuitSignals::Install();
    // Static, as the hooks below refer to it: in a browser the frames run after main is gone.
    const std::vector<vb::CommandLine::Extension> extensions = vb::DeveloperTools::Options();
    static const vb::CommandLine::Result command =
        vb::CommandLine::Parse({argv + 1, argv + argc}, extensions);
    if (command.outcome == vb::CommandLine::Outcome::BAD_ARGUMENTS) {
        std::fprintf(stderr, "velvetbloom: %s\n%s\n", command.text.c_str(),
                     vb::CommandLine::Usage(extensions).c_str());
        return EXIT_BAD_ARGUMENTS;
    }
    if (command.outcome != vb::CommandLine::Outcome::RUN) {
        std::printf("%s\n", command.text.c_str());
        return 0;
    }
    static const vb::LaunchOptions& options = command.options;
    vb::Log::SetVerbose(options.verbose);
    if (!UseContent(options)) return EXIT_CONTENT_ERRORS;
    vb::EngineContentTypes::Register(vb::TypeRegistry::Global());
    vb::GameContentTypes::Register();
    vb::DeveloperTools::RegisterContentTypes();
    if (options.checkContent) return CheckContent();
    vb::Runner::FixCalendarWhenHeadless(options);
    if (int status = OpenPlayerData(options)) return status;
    vb::Log::Report(std::string("velvetbloom ") + vb::CommandLine::Version() + ": content " +
                    vb::Resources::Root().string() + ", data " + vb::AppPaths::DataDir());
    vb::Runner::Hooks hooks;
    hooks.start = [&](vb::Platform& platform) { StartGame(platform, options); };
    hooks.stop = [] { vb::Services::Shutdown(); };
    vb::DeveloperTools::Install(hooks, options);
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
