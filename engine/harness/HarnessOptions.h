#pragma once

#include "engine/app/CommandLine.h"

namespace vb {

// The test harness's own command-line options: --script, --autoplay, --record and --replay,
// which a game built without the harness neither offers nor reads.
class HarnessOptions {
public:
    static constexpr int MAX_AUTOPLAY_DOLLS = 1000000;

    static CommandLine::Extension Extension();
};

}  // namespace vb
