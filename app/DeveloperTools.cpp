/*
 * Connects the harness and tool modules to the runner. Options and content types are handed over
 * straight away, while Install only stores two callbacks in the hooks. The first runs later, when
 * it is given a RunControl, and fills the driver list or reports failure; the second gives the
 * checksum line.
 */
#include "app/DeveloperTools.h"

#include "engine/content/TypeRegistry.h"
#include "engine/harness/HarnessDrivers.h"
#include "engine/harness/HarnessOptions.h"
#include "engine/harness/TapCheck.h"
#include "game/tools/CatalogCounts.h"
#include "game/tools/StateReport.h"
#include "game/tools/ToolsContentTypes.h"
#include "game/tools/autoplay/AutoPlayer.h"

namespace vb {

bool DeveloperTools::Linked() {
    return true;
}

std::vector<CommandLine::Extension> DeveloperTools::Options() {
    return {HarnessOptions::Extension()};
}

void DeveloperTools::RegisterContentTypes() {
    ToolsContentTypes::Register(TypeRegistry::Global());
}

// `options` lives as long as the game: the drivers are made once the platform is up.
void DeveloperTools::Install(Runner::Hooks& hooks, const LaunchOptions& options) {
    hooks.drivers = [&options](RunControl& control, Runner::Hooks::Drivers& drivers,
                               std::string& error) {
        // A count of 0 dolls means no built-in player. Make is told the same flag that decides
        // below whether one is added.
        const bool autoplay = options.autoplayDolls > 0;
        auto locate = [](const std::string& name) { return TapCheck::Find(name); };
        if (!HarnessDrivers::Make(options, control, locate, autoplay, drivers, error)) return false;
        if (autoplay) {
            AutoPlayer::Settings settings;
            settings.dolls = options.autoplayDolls;
            settings.seed = options.seed;
            settings.galleryDir = options.screenshotDir;
            // Reached only once Make has succeeded. The callback holds `control` by reference, so
            // `control` must outlive this driver.
            drivers.push_back(
                std::make_unique<AutoPlayer>(settings, [&control](const std::string& name) {
                    control.Screenshot(name);
                    return true;
                }));
        }
        return true;
    };
    hooks.checksum = [] { return StateReport::Line(); };
}

std::string DeveloperTools::CatalogLine() {
    return CatalogCounts::Read().Line();
}

std::vector<std::string> DeveloperTools::ContentLeftOut() {
    return {};
}

}  // namespace vb
