/*
 * Packs the harness options into one command-line extension. Declare binds each option to a field
 * of LaunchOptions and checks its value alone, while Check judges the options together. The fields
 * are bound by reference, so the LaunchOptions must live until parsing is done.
 */
#include "engine/harness/HarnessOptions.h"

#include "engine/app/OptionChecks.h"

namespace vb {

namespace {
void Declare(CLI::App& app, LaunchOptions& o) {
    // An empty name has to be refused here, because HarnessDrivers takes an empty string to mean
    // that the option was not given.
    app.add_option("--script", o.script, "Play this input script")
        ->type_name("FILE")
        ->check(OptionChecks::NotEmpty());
    app.add_option("--autoplay", o.autoplayDolls,
                   "Let the built-in player play this many dolls, 1 to " +
                       std::to_string(HarnessOptions::MAX_AUTOPLAY_DOLLS) + " (0: none)")
        ->type_name("DOLLS")
        ->transform(OptionChecks::Decimal())
        ->check(OptionChecks::Within(1, HarnessOptions::MAX_AUTOPLAY_DOLLS));
    app.add_option("--record", o.record, "Write every input event of the run here")
        ->type_name("FILE")
        ->check(OptionChecks::NotEmpty());
    app.add_option("--replay", o.replay, "Play a recording back instead of other input")
        ->type_name("FILE")
        ->check(OptionChecks::NotEmpty());
}

// A replay is the recorded input and nothing else.
std::string Check(const LaunchOptions& o) {
    // --record is left out on purpose of this test: a replay may be recorded again while it plays.
    if (!o.replay.empty() && (!o.script.empty() || o.autoplayDolls > 0))
        return "--replay cannot be combined with --script or --autoplay";
    return {};
}
}  // namespace

CommandLine::Extension HarnessOptions::Extension() {
    return {Declare, Check, "[--script FILE] [--autoplay DOLLS] [--record FILE] [--replay FILE]"};
}

}  // namespace vb
