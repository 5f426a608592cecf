#pragma once

#include <string>

#include "engine/app/InputDriver.h"
#include "engine/harness/InputRecording.h"

namespace vb {

class RunControl;

// Writes every input event of the run with its frame (`--record`): the pointer as the game's
// input sees it, the wheel, the back key and the focus as the platform gives them. The file is
// written when the run ends. Owned by the runner.
class InputRecorder : public InputDriver {
public:
    InputRecorder(std::string path, RunControl& control);
    ~InputRecorder() override;

    void Step() override {}
    State GetState() const override { return State::RUNNING; }
    const std::string& Error() const override { return _error; }
    void Finish() override;
    void Delivered(const PlatformEvent& event) override;
    void FocusSent(bool focused) override;

private:
    void Add(InputRecording::Event::Kind kind, Vector2 position);

    std::string _path;
    RunControl& _control;
    InputRecording _recorded;
    bool _finished = false;
    std::string _error;
};

}  // namespace vb
