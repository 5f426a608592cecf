#pragma once

#include <cstdint>
#include <string>

namespace vb {

// What the command line asks for (read by CommandLine).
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
    // Where the game's content is; empty: found beside the program or under the prefix.
    std::string contentDir;
    // Every log line, not only warnings, errors and what was asked for.
    bool verbose = false;
};

}  // namespace vb
