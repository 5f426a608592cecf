#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/PictureDiff.h"

namespace vb::test {

// One screen journey of the reference-picture test, read from its scenario file: how the data
// folder is prepared, then the game runs whose screenshots are compared. Lines (`#` comments):
//   size WxH                      the screen of the runs below it (360x640 until changed)
//   tolerance CHANNEL SHARE       the comparison's tolerance (8 and 0.0002 unless changed)
//   pref KEY VALUE                a preference set before the next run
//   pref KEY SEQUENCE STEP        ... to the index of STEP in the record SEQUENCE's steps
//   file PATH TEXT                a file of the data folder written with TEXT
//   copy FROM TO                  a file of the data folder copied
//   run [ARGUMENTS]               a headless game run; the indented lines under it are its script
// Made by ScenarioFile, used by the reference-picture runner.
struct Scenario {
    struct Action {
        enum class Kind { PREF, FILE, COPY, RUN };
        Kind kind = Kind::RUN;
        std::string first;   // the key, the file, the copy's source, the run's size
        std::string second;  // the copy's target, the file's text, the run's script
        int value = 0;       // the preference
        std::vector<std::string> arguments;
        int line = 0;
    };

    std::string name;
    PictureDiff::Tolerance tolerance;
    std::vector<Action> actions;
};

}  // namespace vb::test
