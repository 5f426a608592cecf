#include "app/DeveloperTools.h"

namespace vb {

bool DeveloperTools::Linked() {
    return false;
}

std::vector<CommandLine::Extension> DeveloperTools::Options() {
    return {};
}

void DeveloperTools::RegisterContentTypes() {}

void DeveloperTools::Install(Runner::Hooks& /*hooks*/, const LaunchOptions& /*options*/) {}

std::string DeveloperTools::CatalogLine() {
    return {};
}

// The design tool's, the play test's and the doll showcase's scenes and the tools' prefabs.
std::vector<std::string> DeveloperTools::ContentLeftOut() {
    return {"Scenes/GD", "Scenes/PlayTest", "Scenes/DollShowcase", "Prefabs/Tools/"};
}

}  // namespace vb
