#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vb {

// What the command line asks for. The syntax is stable: tests and tools depend on it.
struct LaunchOptions {
    std::string dataDir;
    std::string galleryDir;
    bool headless = false;
    int width = 540;
    int height = 960;
    std::string scene;
    std::string script;
    int autoplayDolls = 0;
    float seconds = 0;   // 0: no limit
    int64_t frames = 0;  // 0: no limit
    float fixedDelta = 1.0f / 60.0f;
    uint64_t seed = 1;
    std::string screenshotDir;
    std::string ads = "ready";
    int64_t freeMegabytes = -1;  // -1: ask the device
    bool checkContent = false;
    std::string record;  // where to write every input event of the run
    std::string replay;  // a recording to play back instead of other input
    // Headless draws the screen only for screenshots unless every frame is asked for.
    bool drawAllFrames = false;
    // Pictures made when the game was built are not read (the first start of a bare install).
    bool noShippedPictures = false;

    // Parses the arguments (without the program name); an error text when they are wrong.
    static LaunchOptions Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace vb
