#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace vb::harness {

// Kills the real game (SIGKILL) at random instants of a headless self-played run, one data
// folder carried from kill to kill, and after each checks the folder: nothing torn or kept
// aside, each store the state from before the run or a later one, and a restart that resumes
// at the saved step and plays on. A finished game starts again from a fresh install.
class AutoplayKills {
public:
    struct Settings {
        std::string game;  // the game binary
        int kills = 0;
        int maxMs = 3000;  // kill instants are drawn from [MIN_MS, maxMs] of wall time
        unsigned seed = 17;
    };
    using Fail = std::function<void(const std::string& where, const std::string& what)>;

    AutoplayKills(Settings settings, Fail fail);
    // Runs every kill in `work`/autoplay; the number of kills tried.
    int Run(const std::filesystem::path& work);

    static constexpr int MIN_MS = 150;

private:
    // What the data folder holds, read as the game reads it at start.
    struct Saved {
        bool present = false;  // a store was there
        int doll = 0;
        int unlocked = 0;
        int latest = 0;
        size_t choices = 0;
        bool finished = false;  // the saved steps are those of a doll finished by her photo
    };
    Saved Inspect(const std::filesystem::path& dir, const std::string& where);
    void CheckProgress(const Saved& before, const Saved& after, const std::string& where);
    void CheckResume(const std::filesystem::path& dir, const Saved& saved, unsigned seed,
                     const std::string& where);
    int RunGame(const std::filesystem::path& dir, const std::string& arguments,
                const std::filesystem::path& log) const;

    Settings _settings;
    Fail _fail;
};

}  // namespace vb::harness
