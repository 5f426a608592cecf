// The reference-picture test of one scenario: plays it with the real game headless and holds
// every screenshot against its reviewed reference picture, or (with --update) makes the
// screenshots the references.
//
//   vb_refpics --game BIN --content DIR --scenario FILE --references DIR --work DIR [--update]
//
// Exits 0 when every picture matches (or was written), 1 on a difference, 2 on bad arguments
// or a scenario that cannot be played.

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "tests/harness/refpics/ReferenceCheck.h"
#include "tests/harness/refpics/ScenarioFile.h"
#include "tests/harness/refpics/ScenarioRunner.h"

namespace fs = std::filesystem;
using namespace vb::test;

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    bool update = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--update") {
            update = true;
        } else if (arg.rfind("--", 0) == 0 && i + 1 < argc) {
            options[arg.substr(2)] = argv[++i];
        } else {
            std::fprintf(stderr, "vb_refpics: cannot read the argument %s\n", arg.c_str());
            return 2;
        }
    }
    for (const char* needed : {"game", "content", "scenario", "references", "work"}) {
        if (options.count(needed)) continue;
        std::fprintf(stderr,
                     "usage: vb_refpics --game BIN --content DIR --scenario FILE --references "
                     "DIR --work DIR [--update]\n");
        return 2;
    }
    Scenario scenario;
    std::string error;
    if (!ScenarioFile::Read(options["scenario"], options["content"], scenario, error)) {
        std::printf("%s\n", error.c_str());
        return 2;
    }
    const fs::path work = fs::path(options["work"]) / scenario.name;
    ScenarioRunner runner(options["game"], work);
    if (!runner.Play(scenario)) {
        std::printf("%s\n", runner.Error().c_str());
        return 2;
    }
    const fs::path references = fs::path(options["references"]) / scenario.name;
    ReferenceCheck check(references, work / "failed", scenario.tolerance);
    const bool ok = update ? check.Update(runner.Shots()) : check.Check(runner.Shots());
    if (ok) fs::remove_all(work);
    return ok ? 0 : 1;
}
