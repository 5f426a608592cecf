/*
 * Turns the replay, record and script options into drivers appended to the caller's list. A replay
 * or script file is loaded before its driver is made, so a bad file ends the call with the
 * loader's reason in `error`.
 */
#include "engine/harness/HarnessDrivers.h"

#include "engine/harness/InputRecorder.h"
#include "engine/harness/RecordingPlayer.h"
#include "engine/harness/ScriptDriver.h"

namespace vb {

bool HarnessDrivers::Make(const LaunchOptions& options, RunControl& control, Locate locate,
                          bool besidePlayer, std::vector<std::unique_ptr<InputDriver>>& drivers,
                          std::string& error) {
    if (!options.replay.empty()) {
        InputRecording recording;
        if (!InputRecording::Load(options.replay, recording, error)) return false;
        drivers.push_back(std::make_unique<RecordingPlayer>(std::move(recording), control));
    }
    // The recorder hooks into Input as it is constructed, so it listens from here on, before its
    // first step.
    if (!options.record.empty())
        drivers.push_back(std::make_unique<InputRecorder>(options.record, control));
    if (!options.script.empty()) {
        Script script;
        // Drivers added above stay in the list when this fails, so after false it may be partly
        // filled.
        if (!Script::Load(options.script, script, error)) return false;
        drivers.push_back(std::make_unique<ScriptDriver>(std::move(script), control,
                                                         std::move(locate), besidePlayer));
    }
    return true;
}

}  // namespace vb
