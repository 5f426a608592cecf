/*
 * Keeps the gaps between successive marks as a list of milliseconds and sorts a copy of it for
 * each percentile; the first mark only sets the starting point.
 */
#include "engine/app/FrameIntervals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vb {

void FrameIntervals::Mark(double seconds) {
    // A negative _last means no mark yet, so the clock must not give negative seconds.
    if (_last >= 0) _intervals.push_back(static_cast<float>((seconds - _last) * 1000.0));
    _last = seconds;
}

double FrameIntervals::Percentile(double percent) const {
    if (_intervals.empty()) return 0;
    std::vector<float> sorted = _intervals;
    std::sort(sorted.begin(), sorted.end());
    // With 10 intervals, p95 gives ceil(9.5) = 10, so index 9, the longest; the clamp keeps
    // percent 0 on the first.
    const double rank = std::ceil(percent / 100.0 * static_cast<double>(sorted.size()));
    const size_t index = static_cast<size_t>(std::clamp(rank, 1.0, double(sorted.size()))) - 1;
    return sorted[index];
}

std::string FrameIntervals::Line(const std::string& name) const {
    char line[200];
    std::snprintf(line, sizeof line,
                  "frame intervals (%s): %zu intervals, p50 %.2f ms, p95 %.2f ms, p99 %.2f ms, "
                  "max %.2f ms",
                  name.c_str(), _intervals.size(), Percentile(50), Percentile(95), Percentile(99),
                  Percentile(100));
    return line;
}

}  // namespace vb
