#pragma once

#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/Runner.h"

namespace vb {

// What the test harness and the game's tools add to the game: their options, their content
// types, their input drivers and reports. A build with VB_HARNESS off links the stand-in of
// DeveloperToolsOff.cpp instead, which adds none of it.
class DeveloperTools {
public:
    // Whether this build has them.
    static bool Linked();
    static std::vector<CommandLine::Extension> Options();
    static void RegisterContentTypes();
    // The script, the recording, the replay and the built-in player the options ask for, and
    // the state checksum at the end of the run.
    static void Install(Runner::Hooks& hooks, const LaunchOptions& options);
    // The line of catalog counts the content check prints; empty without the tools.
    static std::string CatalogLine();
    // Content the content check leaves out, as resource paths or folders ending in "/": what
    // only the tools read, whose types this build does not know.
    static std::vector<std::string> ContentLeftOut();
};

}  // namespace vb
