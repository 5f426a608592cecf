// Stops the game's save sequence at every point where it touches the disk, then makes the disk
// fail at each of those points instead (full, or an I/O error), and kills the real game at
// random instants of a self-played run; after each it starts again and checks that what it
// finds is the old state or the new one, never a torn one, and that play resumes from it.
//
//   vb_crashpoints [--game BIN --kills N --max-ms MS --seed S]
//
// Prints every crash point tried and every failure; exits 1 when there is any failure.

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/AppPaths.h"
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
            return 0;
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

// How a point of the save sequence is met: the process stops there, or the disk fails there.
enum class Stop { KILL, FAULT };

// The error a store operation meets on a full or failing disk.
int StoreError(const std::string& point) {
    if (point == "store write") return SQLITE_FULL;
    if (point == "store flush") return SQLITE_IOERR_FSYNC;
    if (point == "store truncate") return SQLITE_IOERR_TRUNCATE;
    return SQLITE_IOERR_DELETE;
}

int FileError(AtomicFile::Step step) {
    return step == AtomicFile::Step::WRITE ? ENOSPC : EIO;
}

// Runs the save sequence once per point, stopped or failed there (and once killed after the
// last point), and checks each restart. The number of points tried.
int RunPoints(const fs::path& work, const std::vector<std::string>& points, Stop how) {
    const bool kill = how == Stop::KILL;
    const size_t runs = kill ? points.size() + 1 : points.size();
    for (size_t i = 0; i < runs; ++i) {
        std::string where = i < points.size() ? (kill ? "before " : "error at ") + points[i]
                                              : "after the last point";
        std::printf("  point %zu: %s\n", i + 1, where.c_str());
        fs::path dir = work / ("point-" + std::to_string(i));
        WriteOldState(dir);
        int status = InChild([&] {
            size_t seen = 0;
            bool armed = false;
            auto hit = [&] { return armed && seen++ == i; };
            harness::CrashVfs::Install([&](const std::string& point, const std::string&) {
                if (!hit()) return 0;
                if (kill) ::raise(SIGKILL);
                return StoreError(point);
            });
            Session session(dir);
            AtomicFile::SetFaultHook([&](AtomicFile::Step step, const fs::path&) {
                if (!hit()) return 0;
                if (kill) ::raise(SIGKILL);
                return FileError(step);
            });
            armed = true;
            SaveSequence(session);
            AtomicFile::SetFaultHook({});
            if (kill) ::raise(SIGKILL);
        });
        const int expected = kill ? 128 + SIGKILL : 0;
        if (status != expected) Fail(where, "the run ended with status " + std::to_string(status));
        CheckRestart(dir, where);
        fs::remove_all(dir);
    }
    return static_cast<int>(runs);
}

// The disk fails at a point of the sequence and at every one after it (it has filled up), then
// has room again. Until then the game reads what it played from memory, so no step is played
// again; the next save that works writes it all, and a restart finds the new state whole.
int RunLastingFaults(const fs::path& work, const std::vector<std::string>& points) {
    for (size_t i = 0; i < points.size(); ++i) {
        std::string where = "disk full from " + points[i];
        std::printf("  point %zu: %s\n", i + 1, where.c_str());
        fs::path dir = work / ("lasting-" + std::to_string(i));
        WriteOldState(dir);
        int status = InChild([&] {
            size_t seen = 0;
            bool armed = false;
            auto failing = [&] { return armed && seen++ >= i; };
            harness::CrashVfs::Install([&](const std::string& point, const std::string&) {
                return failing() ? StoreError(point) : 0;
            });
            Session session(dir);
            AtomicFile::SetFaultHook([&](AtomicFile::Step step, const fs::path&) {
                return failing() ? FileError(step) : 0;
            });
            armed = true;
            session.data->SavePlayData(NEW_CHOICES.back(),
                                       static_cast<int>(NEW_CHOICES.size()) - 1);
            UserData::SetCurrentStep(NEW_STEP);
            UserData::SetLatestStep(NEW_STEP);
            bool played = UserData::CurrentStep() == NEW_STEP &&
                          UserData::LatestStep() == NEW_STEP &&
                          session.data->ListPlayData() == NEW_CHOICES;
            if (!played) std::printf("  the step played is read back as not played\n");
            // Room again: the next saves write everything kept in memory.
            armed = false;
            session.data->SavePlayData(NEW_CHOICES.back(),
                                       static_cast<int>(NEW_CHOICES.size()) - 1);
            UserData::SetCurrentDoll(1);
            Prefs::Close();
            AtomicFile::SetFaultHook({});
            ::_exit(played ? 0 : 1);
        });
        if (status != 0) Fail(where, "play did not go on from memory");
        std::vector<SelectItemData> onDisk;
        (void)UserData::Parse(ReadFile(dir / "UserData/PlayData.json"), onDisk);
        if (onDisk != NEW_CHOICES) Fail(where, "the next save did not write the whole list");
        int restart = InChild([&] {
            Session session(dir);
            bool ok = UserData::LatestStep() == NEW_STEP && UserData::CurrentStep() == NEW_STEP;
            Prefs::Close();
            ::_exit(ok ? 0 : 1);
        });
        if (restart != 0) Fail(where, "the restart did not find the step played meanwhile");
        fs::remove_all(dir);
    }
    return static_cast<int>(points.size());
}

int RunSavePoints(const fs::path& work, int& faults) {
    fs::path probe = work / "probe";
    WriteOldState(probe);
    std::vector<std::string> points = CountPoints(probe);
    std::printf("save sequence: %zu crash points (play file and preferences store)\n",
                points.size() + 1);
    int tried = RunPoints(work, points, Stop::KILL);
    std::printf(
        "save sequence: %zu I/O fault points (a full disk on each write, an I/O error on "
        "each flush, truncation and deletion)\n",
        points.size());
    faults = RunPoints(work, points, Stop::FAULT);
    std::printf(
        "save sequence: %zu lasting faults (the disk full from each point on, then room "
        "again)\n",
        points.size());
    faults += RunLastingFaults(work, points);
    return tried;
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
    int faults = 0;
    int tried = RunSavePoints(work, faults);
    if (kills.kills > 0 && !kills.game.empty())
        tried += harness::AutoplayKills(kills, Fail).Run(work);
    fs::remove_all(work);
    std::printf("crash points tried: %d, I/O fault points tried: %d, failures: %d\n", tried, faults,
                failures);
    return failures == 0 ? 0 : 1;
}
