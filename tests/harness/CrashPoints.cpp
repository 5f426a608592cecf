// Stops the game's save sequence at every point where it touches the disk, and the real game at
// random instants of a self-played run, then starts again and checks that what it finds is the
// old state or the new one, never a torn one, and that play resumes from it.
//
//   vb_crashpoints [--game BIN --kills N --max-ms MS --seed S]
//
// Prints every crash point tried and every failure; exits 1 when there is any failure.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/AppPaths.h"
#include "engine/core/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "game/core/UserData.h"
#include "tests/harness/AutoplayKills.h"
#include "tests/harness/CrashVfs.h"

namespace fs = std::filesystem;
using namespace vb;

namespace {

const std::vector<SelectItemData> OLD_CHOICES = {{2, 0}, {1, 3}};
const std::vector<SelectItemData> NEW_CHOICES = {{2, 0}, {1, 3}, {4, 1}};
constexpr int OLD_STEP = 6;
constexpr int NEW_STEP = 7;

int failures = 0;

void Fail(const std::string& where, const std::string& what) {
    ++failures;
    std::printf("  FAILED %s: %s\n", where.c_str(), what.c_str());
}

// Runs `body` in a child process; its exit status, or 128 + the signal that ended it.
template <typename Body>
int InChild(Body body) {
    std::fflush(stdout);
    pid_t child = ::fork();
    if (child == 0) {
        body();
        std::fflush(stdout);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The game's stores opened on `dir` with UserData started, as at launch.
struct Session {
    explicit Session(const fs::path& dir) {
        AppPaths::SetDataDir(dir.string());
        Prefs::Open(dir);
        engine = std::make_unique<Engine>();
        data = UserData::Instance();
    }
    std::unique_ptr<Engine> engine;
    UserData* data = nullptr;
};

// The state before the crash: a doll at step 6 with two choices.
void WriteOldState(const fs::path& dir) {
    fs::create_directories(dir);
    InChild([&] {
        Session session(dir);
        for (int s = 0; s < static_cast<int>(OLD_CHOICES.size()); ++s)
            session.data->SavePlayData(OLD_CHOICES[s], s);
        UserData::SetCurrentDoll(1);
        UserData::SetLatestStep(OLD_STEP);
        UserData::SetCurrentStep(OLD_STEP);
        Prefs::Close();
    });
}

// One move of play as the game saves it: a choice, the counters, and the flush at quit.
void SaveSequence(Session& session) {
    session.data->SavePlayData(NEW_CHOICES.back(), static_cast<int>(NEW_CHOICES.size()) - 1);
    UserData::SetCurrentStep(NEW_STEP);
    UserData::SetLatestStep(NEW_STEP);
    Prefs::Flush();
    Prefs::Close();
}

// Every disk operation of the sequence, by name, in order.
std::vector<std::string> CountPoints(const fs::path& dir) {
    fs::path list = dir / "points.txt";
    InChild([&] {
        std::ofstream out(list);
        bool armed = false;
        // Installed before the store opens, so that its files go through it.
        harness::CrashVfs::Install([&](const std::string& point, const std::string& file) {
            if (armed) out << point << " " << fs::path(file).filename().string() << "\n";
        });
        Session session(dir);
        AtomicFile::SetFaultHook([&](AtomicFile::Step step, const fs::path& path) {
            out << "play file " << AtomicFile::StepName(step) << " " << path.filename().string()
                << "\n";
            return 0;
        });
        armed = true;
        SaveSequence(session);
        out.flush();
    });
    std::vector<std::string> points;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) points.push_back(line);
    fs::remove(list);
    return points;
}

// Nothing torn, nothing kept aside, old or new state as a whole per store; play resumes.
void CheckRestart(const fs::path& dir, const std::string& where) {
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.find(".bad") != std::string::npos || name.find(".corrupt-") != std::string::npos)
            Fail(where, "a file was found damaged and kept aside: " + name);
    }
    std::vector<SelectItemData> onDisk;
    if (!UserData::Parse(ReadFile(dir / "UserData/PlayData.json"), onDisk))
        Fail(where, "the play file does not parse: " + ReadFile(dir / "UserData/PlayData.json"));
    else if (onDisk != OLD_CHOICES && onDisk != NEW_CHOICES)
        Fail(where, "the play file holds neither the old nor the new choices");
    int status = InChild([&] {
        Session session(dir);
        int latest = UserData::LatestStep();
        bool ok = (latest == OLD_STEP || latest == NEW_STEP) && UserData::CurrentStep() == latest &&
                  UserData::CurrentDoll() == 1 && session.data->ListPlayData() == onDisk;
        if (!ok)
            std::printf("  restart found step %d (current %d), doll %d, %zu choices\n", latest,
                        UserData::CurrentStep(), UserData::CurrentDoll(),
                        session.data->ListPlayData().size());
        Prefs::Close();
        ::_exit(ok ? 0 : 1);
    });
    if (status != 0) Fail(where, "the restart did not resume the old or the new state");
}

int RunSavePoints(const fs::path& work) {
    fs::path probe = work / "probe";
    WriteOldState(probe);
    std::vector<std::string> points = CountPoints(probe);
    std::printf("save sequence: %zu crash points (play file and preferences store)\n",
                points.size());
    for (size_t i = 0; i <= points.size(); ++i) {
        std::string where = i < points.size() ? "before " + points[i] : "after the last point";
        std::printf("  point %zu: %s\n", i + 1, where.c_str());
        fs::path dir = work / ("point-" + std::to_string(i));
        WriteOldState(dir);
        int status = InChild([&] {
            size_t seen = 0;
            bool armed = false;
            auto stop = [&] {
                if (armed && seen++ == i) ::raise(SIGKILL);
            };
            harness::CrashVfs::Install([&](const std::string&, const std::string&) { stop(); });
            Session session(dir);
            AtomicFile::SetFaultHook([&](AtomicFile::Step, const fs::path&) {
                stop();
                return 0;
            });
            armed = true;
            SaveSequence(session);
            AtomicFile::SetFaultHook({});
            ::raise(SIGKILL);
        });
        if (status != 128 + SIGKILL)
            Fail(where, "the run ended with status " + std::to_string(status));
        CheckRestart(dir, where);
        fs::remove_all(dir);
    }
    return static_cast<int>(points.size()) + 1;
}

}  // namespace

int main(int argc, char** argv) {
    harness::AutoplayKills::Settings kills;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--game") kills.game = argv[i + 1];
        if (flag == "--kills") kills.kills = std::atoi(argv[i + 1]);
        if (flag == "--max-ms") kills.maxMs = std::atoi(argv[i + 1]);
        if (flag == "--seed") kills.seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
    }
    fs::path work = fs::temp_directory_path() / ("vb-crashpoints-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    int tried = RunSavePoints(work);
    if (kills.kills > 0 && !kills.game.empty())
        tried += harness::AutoplayKills(kills, Fail).Run(work);
    fs::remove_all(work);
    std::printf("crash points tried: %d, failures: %d\n", tried, failures);
    return failures == 0 ? 0 : 1;
}
