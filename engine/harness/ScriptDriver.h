#pragma once

#include <functional>
#include <string>

#include "engine/app/InputDriver.h"
#include "engine/harness/ScriptPlayer.h"

namespace vb {

class RunControl;

// Gives the runner a play script (`--script`): its taps become pointer events, its keys and
// wheel steps go through the platform's event queue, its screenshots and focus changes go to
// the run. Owned by the runner.
class ScriptDriver : public InputDriver {
public:
    using Locate = std::function<TapTarget(const std::string& name)>;

    // `besidePlayer`: a built-in player plays too, and the end of the script leaves the run to it.
    ScriptDriver(Script script, RunControl& control, Locate locate, bool besidePlayer);

    void Step() override { _player.Step(); }
    State GetState() const override;
    const std::string& Error() const override { return _player.Error(); }
    bool ReportsRun() const override { return false; }

private:
    ScriptPlayer _player;
    bool _besidePlayer;
};

}  // namespace vb
