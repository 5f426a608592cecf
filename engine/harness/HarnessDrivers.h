#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/InputDriver.h"
#include "engine/app/LaunchOptions.h"
#include "engine/harness/TapCheck.h"

namespace vb {

class RunControl;

// Makes the input drivers the command line asks of the test harness, in the order the runner
// steps them: the replay, the recorder, the script.
class HarnessDrivers {
public:
    using Locate = std::function<TapTarget(const std::string& name)>;

    // False, with the reason in `error`, when a script or a recording cannot be read.
    // `besidePlayer`: a built-in player is added after these.
    [[nodiscard]] static bool Make(const LaunchOptions& options, RunControl& control, Locate locate,
                                   bool besidePlayer,
                                   std::vector<std::unique_ptr<InputDriver>>& drivers,
                                   std::string& error);
};

}  // namespace vb
