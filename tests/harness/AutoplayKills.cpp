/*
 * Plays the game in child processes over one data folder, kills it after a random delay and judges
 * what is left on disk. For each kill, Run has Inspect read the folder into a Saved before and
 * after, CheckProgress compare the two, and CheckResume start the game once more on the same
 * folder. The child's output goes to a log file, which is how the checks learn what the game did.
 * Failures go to the Fail callback and the loop carries on.
 */
#include "tests/harness/AutoplayKills.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/storage/PreferencesStore.h"
#include "game/core/Configs.h"
#include "game/core/UserData.h"

namespace vb::harness {

namespace fs = std::filesystem;

namespace {

// Small, so a doll plays in a few seconds; the play is the same at any size.
// Verbose: the restart is checked by the step the game says it loaded ("Current Step N").
const std::vector<std::string> COMMON = {"--headless", "--size", "180x320",
                                         "--ads",      "none",   "--verbose"};
// Every doll unlocked: the next run begins a new install.
constexpr int FINISHED = 8;
// Game seconds of the restart that checks the play resumes and goes on.
const std::string RESUME_SECONDS = "8";

// A file that is missing or cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Starts the game on `dir` with its output in `log`; the child's pid.
pid_t Launch(const std::string& game, const fs::path& dir, const std::vector<std::string>& extra,
             const fs::path& log) {
    std::vector<std::string> args = {game};
    args.insert(args.end(), COMMON.begin(), COMMON.end());
    args.insert(args.end(), {"--data-dir", dir.string()});
    args.insert(args.end(), extra.begin(), extra.end());
    std::fflush(stdout);
    pid_t child = ::fork();
    if (child == 0) {
        ::setenv("LP_NUM_THREADS", "2", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Truncated at each launch, so a search of the log sees this run only.
        int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(out, 2);
        // The pointers lead into the strings of `args`, which must stay unchanged until execv; the
        // list has to end in a null pointer.
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(game.c_str(), argv.data());
        ::_exit(127);
    }
    return child;
}

// The exit status, or 128 + the signal that ended the child.
int Wait(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    // A run ended by SIGKILL (9) gives 137; a game that could not be executed gives the 127 of the
    // child's _exit.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// The first match counts, since steps logged later come from play after the load. "Current Step 6"
// gives 6; a log without such a line gives -1.
int FirstLoadedStep(const std::string& log) {
    static const std::regex re(R"(Current Step (-?\d+))");
    std::smatch m;
    return std::regex_search(log, m, re) ? std::stoi(m[1].str()) : -1;
}

// The lines of `log` about steps and dolls, for a failure's report.
std::string PlayLines(const std::string& log) {
    static const std::regex re(R"(Current Step|GamePlay|load doll|autoplay: doll)");
    std::string found;
    std::istringstream in(log);
    // Stops after eight matching lines to keep the report short.
    int kept = 0;
    for (std::string line; std::getline(in, line) && kept < 8;)
        if (std::regex_search(line, re)) found += "    " + line + "\n", ++kept;
    return found;
}

std::string Tail(const std::string& log) {
    // A log of 1000 bytes is cut to start at byte 400; one of 600 or fewer is returned whole, as
    // the subtraction would wrap below zero.
    size_t from = log.size() > 600 ? log.size() - 600 : 0;
    return log.substr(from);
}

}  // namespace

AutoplayKills::AutoplayKills(Settings settings, Fail fail)
    : _settings(std::move(settings)), _fail(std::move(fail)) {}

AutoplayKills::Saved AutoplayKills::Inspect(const fs::path& dir, const std::string& where) {
    Saved saved;
    // No folder yet, as before the first kill: the defaults stand for a new install.
    if (!fs::exists(dir)) return saved;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.find(".bad") != std::string::npos || name.find(".corrupt-") != std::string::npos)
            _fail(where, "a file was found damaged and kept aside: " + name);
    }
    const fs::path playFile = dir / "UserData/PlayData.json";
    std::vector<SelectItemData> choices;
    // A missing play file is no failure and counts as zero choices.
    if (fs::exists(playFile) && !UserData::Parse(ReadFile(playFile), choices))
        _fail(where, "the play file does not parse: " + ReadFile(playFile).substr(0, 200));
    saved.choices = choices.size();
    saved.present = fs::exists(dir / std::string(PreferencesStore::FILE_NAME));
    if (!saved.present) return saved;
    PreferencesStore store;
    if (!store.Open(dir) || store.IsMemoryCopy()) {
        _fail(where, "the preferences store does not open as a sound file");
        return saved;
    }
    // Looked for again because opening the store may itself have set a damaged file aside, after
    // the first scan.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            _fail(where, "the preferences store was found damaged");
    saved.doll = store.GetInt(Configs::CURRENT_DOLL, 0);
    saved.unlocked = store.GetInt(Configs::DOLL_UNLOCKED, 0);
    saved.latest = store.GetInt(Configs::LATEST_STEP, 0);
    // The presence of the key decides, whatever its value.
    saved.finished = store.HasKey(Configs::FINISHED_DOLL);
    return saved;
}

// What the killed run left is what it began from or a later state: nothing done before is lost.
void AutoplayKills::CheckProgress(const Saved& before, const Saved& after,
                                  const std::string& where) {
    if (!before.present) return;
    if (!after.present) return _fail(where, "the preferences store is gone");
    if (after.unlocked < before.unlocked)
        _fail(where, "dolls unlocked went from " + std::to_string(before.unlocked) + " to " +
                         std::to_string(after.unlocked));
    // Steps and choices are comparable only within one doll. From doll 1 at step 6, step 5 is a
    // failure, but doll 2 at step 0 is not, as the comparison ends here.
    if (after.doll != before.doll || after.unlocked != before.unlocked) return;
    if (after.latest < before.latest)
        _fail(where, "the furthest step went back from " + std::to_string(before.latest) + " to " +
                         std::to_string(after.latest));
    if (after.choices < before.choices)
        _fail(where, "choices went from " + std::to_string(before.choices) + " to " +
                         std::to_string(after.choices));
}

// A restart lets the player on at the saved step and plays on from there.
void AutoplayKills::CheckResume(const fs::path& dir, const Saved& saved, unsigned seed,
                                const std::string& where) {
    // Beside the data folder, not in it, so that Inspect scans only what the game left there.
    const fs::path log = dir.parent_path() / "resume.log";
    // The time limit lets this run end by itself, so status 0 is expected here, unlike in the
    // killed run.
    int status = Wait(Launch(
        _settings.game, dir,
        {"--autoplay", "1", "--seconds", RESUME_SECONDS, "--seed", std::to_string(seed)}, log));
    std::string text = ReadFile(log);
    if (status != 0)
        return _fail(
            where, "the restart ended with status " + std::to_string(status) + ":\n" + Tail(text));
    // A restart resumes at the furthest step reached; after a finished doll, the next one
    // begins at her first step.
    const int expected = saved.finished ? 0 : saved.latest;
    // With a furthest step of 6 the log must show 6 first, or 0 if the doll was finished.
    int loaded = FirstLoadedStep(text);
    if (loaded != expected)
        _fail(where, "the restart loaded step " + std::to_string(loaded) + ", expected " +
                         std::to_string(expected) + " (furthest saved step " +
                         std::to_string(saved.latest) + (saved.finished ? ", doll finished" : "") +
                         "):\n" + PlayLines(text));
    if (text.find("autoplay: doll ") == std::string::npos)
        _fail(where, "the built-in player did not play on after the restart");
}

int AutoplayKills::Run(const fs::path& work) {
    std::mt19937 random(_settings.seed);
    // The distribution needs its lower bound not above its upper one; a maxMs of 100 gives 150 to
    // 150.
    std::uniform_int_distribution<int> delay(MIN_MS, std::max(MIN_MS, _settings.maxMs));
    std::printf(
        "autoplay kills: %d random instants of --headless --autoplay, up to %d ms (seed %u)\n",
        _settings.kills, _settings.maxMs, _settings.seed);
    const fs::path dir = work / "autoplay" / "data";
    // Only the parent is made, so the first Inspect finds no data folder.
    fs::create_directories(dir.parent_path());
    const fs::path log = dir.parent_path() / "run.log";
    int installs = 1;
    for (int k = 0; k < _settings.kills; ++k) {
        const std::string where = "kill " + std::to_string(k + 1);
        // Read afresh, since the restart after the previous kill has played on and saved more.
        Saved before = Inspect(dir, where + " (before)");
        if (before.unlocked >= FINISHED) {
            fs::remove_all(dir);
            // Cleared with the folder, or CheckProgress would report the new install as lost
            // progress.
            before = Saved{};
            ++installs;
        }
        const int ms = delay(random);
        // Differs from kill to kill yet repeats with the same settings: seed 17 gives 17000 for
        // the first kill and 17003 for the fourth.
        const unsigned seed = _settings.seed * 1000 + static_cast<unsigned>(k);
        std::printf("  kill %d after %d ms (seed %u, doll %d, step %d, %zu choices)\n", k + 1, ms,
                    seed, before.doll, before.latest, before.choices);
        pid_t child =
            Launch(_settings.game, dir, {"--autoplay", "8", "--seed", std::to_string(seed)}, log);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        ::kill(child, SIGKILL);
        // Until it is waited for, a game that ended early keeps its pid, so the signal cannot
        // reach another process, and its own status is returned here instead of 137.
        int status = Wait(child);
        if (status != 128 + SIGKILL)
            _fail(where, "the game ended by itself with status " + std::to_string(status) + ":\n" +
                             Tail(ReadFile(log)));
        Saved after = Inspect(dir, where);
        CheckProgress(before, after, where);
        // Must come last, as the restart changes the folder that `after` describes.
        CheckResume(dir, after, seed, where);
    }
    std::printf("autoplay kills: %d tried over %d install(s)\n", _settings.kills, installs);
    return _settings.kills;
}

}  // namespace vb::harness
