/*
 * Limits memory breakdowns to real growth: after one at 5000 KB, 6023 KB waits and 6024 KB asks
 * again.
 */
#include "engine/app/MemoryPeak.h"

namespace vb {

bool MemoryPeak::Sample(int64_t residentKilobytes) {
    if (residentKilobytes > _highest) _highest = residentKilobytes;
    if (_lastBreakdown >= 0 && residentKilobytes < _lastBreakdown + STEP_KILOBYTES) return false;
    _lastBreakdown = residentKilobytes;
    return true;
}

}  // namespace vb
