#pragma once

#include <cstddef>
#include <string>

#include "engine/app/InputDriver.h"
#include "engine/harness/InputRecording.h"

namespace vb {

class RunControl;

// Plays a recording back (`--replay`): each event in the frame it was recorded in, and no
// other pointer, wheel or back key; the run ends on the recording's last frame. Owned by the
// runner.
class RecordingPlayer : public InputDriver {
public:
    RecordingPlayer(InputRecording recording, RunControl& control)
        : _recording(std::move(recording)), _control(control) {}

    void Step() override;
    State GetState() const override;
    const std::string& Error() const override { return _error; }
    bool BlocksPlatformInput() const override { return true; }

private:
    InputRecording _recording;
    RunControl& _control;
    size_t _next = 0;
    std::string _error;
};

}  // namespace vb
