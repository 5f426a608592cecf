#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tests/harness/refpics/Scenario.h"

namespace vb::test {

// Plays a scenario with the real game in a work folder of its own: prepares the data folder,
// runs the game headless for each run (a fixed seed, no ads, a fresh picture cache, the same
// free space on every machine, a gallery of its own) and gathers the screenshots of every run
// by name. Made and used by the reference-picture program.
class ScenarioRunner {
public:
    // The free disk space every run is told it has.
    static constexpr int FREE_MEGABYTES = 4096;

    ScenarioRunner(std::filesystem::path game, std::filesystem::path work);

    // False (with what went wrong in Error()) when a step or a run failed.
    [[nodiscard]] bool Play(const Scenario& scenario);
    [[nodiscard]] const std::string& Error() const { return _error; }
    // Every screenshot the runs took, by name (without ".png").
    [[nodiscard]] const std::map<std::string, std::filesystem::path>& Shots() const {
        return _shots;
    }

private:
    bool Do(const Scenario::Action& action, int run);
    bool SetPref(const Scenario::Action& action);
    bool WriteFile(const Scenario::Action& action);
    bool CopyFile(const Scenario::Action& action);
    bool Run(const Scenario::Action& action, int run);
    bool GatherShots(const std::filesystem::path& folder);

    std::filesystem::path _game;
    std::filesystem::path _work;
    std::filesystem::path _data;
    std::string _error;
    std::map<std::string, std::filesystem::path> _shots;
};

}  // namespace vb::test
