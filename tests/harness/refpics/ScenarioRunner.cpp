/*
 * Carries out a scenario's actions in order against one data folder, starting the game as a child
 * process for each run. Play empties the work folder first, then Do sends each action to its
 * method; the first failure ends the play with its reason in _error. The data folder is kept
 * between actions, so a run sees the preferences and files prepared before it and whatever earlier
 * runs left there. After each successful run its pictures join _shots, which the caller reads once
 * Play has returned true.
 */
#include "tests/harness/refpics/ScenarioRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/storage/PreferencesStore.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace vb::test {

namespace fs = std::filesystem;

namespace {
// The last lines of a run's log, to show why it failed.
std::string Tail(const fs::path& log, size_t lines) {
    std::ifstream in(log);
    std::vector<std::string> kept;
    for (std::string line; std::getline(in, line);) {
        kept.push_back(line);
        // Keeps a sliding window, so a long log never sits in memory whole; a shorter one is
        // returned complete.
        if (kept.size() > lines) kept.erase(kept.begin());
    }
    std::string text;
    for (const std::string& line : kept) text += "    " + line + "\n";
    return text;
}

// This process's environment, but no sound, as on a machine with no sound device, and Mesa's
// software renderer even where a GPU is, since the references were drawn with it.
std::vector<std::string> GameEnvironment() {
    const std::vector<std::string> fixed = {"SDL_AUDIODRIVER=dummy", "LIBGL_ALWAYS_SOFTWARE=1",
                                            "GALLIUM_DRIVER=llvmpipe"};
    std::vector<std::string> out = fixed;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& f : fixed)
            replaced = replaced || entry.rfind(f.substr(0, f.find('=') + 1), 0) == 0;
        if (!replaced) out.push_back(entry);
    }
    return out;
}

// The result points into the given strings, which must outlive it and stay unchanged. The closing
// null is how posix_spawn finds the end of both lists.
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (const std::string& s : strings) out.push_back(const_cast<char*>(s.c_str()));
    out.push_back(nullptr);
    return out;
}

// Runs `argv` with its output in `log`; its exit status, or 128 + the signal that ended it.
int Spawn(const std::vector<std::string>& argv, const fs::path& log) {
    const std::vector<std::string> environment = GameEnvironment();
    std::vector<char*> args = Pointers(argv);
    std::vector<char*> env = Pointers(environment);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // These steps take place in the child, in this order: output goes to the log, then errors to
    // the same open file. Sharing one file position keeps the two from overwriting each other.
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t child = 0;
    // The first argument is used as a path and not searched for in PATH, so a bare program name
    // means a file in the current folder.
    const int started = posix_spawn(&child, args[0], &files, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    if (started != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    // A child ended by signal 11 gives 139, as a shell would report it; -1 above means it could
    // not be started or waited for.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}
}  // namespace

// _data is built from the member _work, since the parameter has been moved from by then; this
// needs _work to stay declared before _data.
ScenarioRunner::ScenarioRunner(fs::path game, fs::path work)
    : _game(std::move(game)), _work(std::move(work)), _data(_work / "data") {}

bool ScenarioRunner::Play(const Scenario& scenario) {
    std::error_code e;
    // Whatever the work folder holds is deleted, so it must be a folder given over to this. _shots
    // is not cleared, so a runner is meant for a single Play.
    fs::remove_all(_work, e);
    fs::create_directories(_data, e);
    if (e) {
        _error = "cannot make " + _data.string() + ": " + e.message();
        return false;
    }
    int run = 0;
    for (const Scenario::Action& action : scenario.actions) {
        // Only runs are counted, and before the action is done, so the first one is run1 whatever
        // was prepared ahead of it.
        if (action.kind == Scenario::Action::Kind::RUN) ++run;
        if (!Do(action, run)) {
            _error = scenario.name + " line " + std::to_string(action.line) + ": " + _error;
            return false;
        }
    }
    return true;
}

bool ScenarioRunner::Do(const Scenario::Action& action, int run) {
    using Kind = Scenario::Action::Kind;
    switch (action.kind) {
        case Kind::PREF:
            return SetPref(action);
        case Kind::FILE:
            return WriteFile(action);
        case Kind::COPY:
            return CopyFile(action);
        case Kind::RUN:
            return Run(action, run);
    }
    return false;
}

bool ScenarioRunner::SetPref(const Scenario::Action& action) {
    // The store is local to this call, so this process holds no such object by the time a later
    // action starts the game on the same folder.
    PreferencesStore prefs;
    if (prefs.Open(_data) && prefs.SetInt(action.first, action.value)) return true;
    _error = "cannot set " + action.first + " in " + _data.string();
    return false;
}

bool ScenarioRunner::WriteFile(const Scenario::Action& action) {
    const fs::path file = _data / action.first;
    std::error_code e;
    fs::create_directories(file.parent_path(), e);
    std::ofstream out(file, std::ios::binary);
    // Without the flush, a write error could surface only when the stream is destroyed, where
    // nobody would see it.
    if (out << action.second && out.flush()) return true;
    _error = "cannot write " + file.string();
    return false;
}

bool ScenarioRunner::CopyFile(const Scenario::Action& action) {
    std::error_code e;
    fs::create_directories((_data / action.second).parent_path(), e);
    // Both paths are taken from the data folder, so the source may be a file that an earlier run
    // saved. A target folder that could not be made shows up as the error of the copy.
    fs::copy_file(_data / action.first, _data / action.second, fs::copy_options::overwrite_existing,
                  e);
    if (!e) return true;
    _error = "cannot copy " + action.first + " to " + action.second + ": " + e.message();
    return false;
}

bool ScenarioRunner::Run(const Scenario::Action& action, int run) {
    const std::string name = "run" + std::to_string(run);
    const fs::path shots = _work / name;
    const fs::path log = _work / (name + ".log");
    // The disk's free space decides whether a photo is taken, so every machine tells the same;
    // saves to the gallery stay in the work folder, out of the machine's Pictures folder. The
    // whole log is kept, for whoever reads why a run differs.
    std::vector<std::string> argv = {_game.string(), "--headless", "--verbose", "--ads",
                                     "none",         "--seed",     "7"};
    const std::pair<const char*, std::string> options[] = {
        {"--size", action.first},
        {"--free-mb", std::to_string(FREE_MEGABYTES)},
        {"--data-dir", _data.string()},
        {"--gallery-dir", (_work / "gallery").string()},
        {"--screenshot-dir", shots.string()},
    };
    for (const auto& [option, value] : options) argv.insert(argv.end(), {option, value});
    if (!action.second.empty()) {
        const fs::path script = _work / (name + ".script");
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before the game starts.
        std::ofstream(script) << action.second;
        argv.insert(argv.end(), {"--script", script.string()});
    }
    argv.insert(argv.end(), action.arguments.begin(), action.arguments.end());
    const int status = Spawn(argv, log);
    // Any status but 0 fails the scenario, and pictures that run had already taken are not
    // gathered.
    if (status != 0) {
        _error = "the game ended with status " + std::to_string(status) + " (log " + log.string() +
                 "):\n" + Tail(log, 12);
        return false;
    }
    return GatherShots(shots);
}

bool ScenarioRunner::GatherShots(const fs::path& folder) {
    std::error_code e;
    // A run that took no screenshots may have no folder; the iteration is then empty and the run
    // still counts as successful.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, e)) {
        if (entry.path().extension() != ".png") continue;
        const std::string shot = entry.path().stem().string();
        // Names are shared by all runs because each stands for one reference picture:
        // run1/start.png followed by run2/start.png is an error, and the first entry stays in
        // place.
        if (!_shots.emplace(shot, entry.path()).second) {
            _error = "two runs took a screenshot named " + shot;
            return false;
        }
    }
    return true;
}

}  // namespace vb::test
