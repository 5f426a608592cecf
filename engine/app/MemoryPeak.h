#pragma once

#include <cstdint>

namespace vb {

// Follows the resident size frame by frame and says when a new highest is worth a full
// breakdown: at the first sample, and then each time resident has grown a STEP past the last
// breakdown, so a run that climbs to its peak takes a few dozen breakdowns, not one a frame.
class MemoryPeak {
public:
    static constexpr int64_t STEP_KILOBYTES = 1024;

    // True when the caller should take a breakdown now: it is the new peak's.
    bool Sample(int64_t residentKilobytes);
    // The highest resident sampled so far (0 before the first sample).
    int64_t Highest() const { return _highest; }

private:
    int64_t _highest = 0;
    int64_t _lastBreakdown = -1;
};

}  // namespace vb
