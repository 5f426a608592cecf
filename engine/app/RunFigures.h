#pragma once

#include <cstdint>
#include <string>

namespace vb {

// The figures printed at the end of a long run: frames, the game time they played, the wall
// time they took and the ratio of the two, and the process's peak memory.
class RunFigures {
public:
    // Peak resident memory of this process in megabytes, or -1 when the system does not say.
    static double PeakMegabytes();
    static std::string Line(int64_t frames, double gameSeconds, double wallSeconds);
};

}  // namespace vb
