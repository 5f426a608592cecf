#pragma once

#include <string>
#include <vector>

namespace vb {

// The intervals between marked moments of a run (frames presented, loop turns), for the
// benchmarks' frame-pacing figures: median, 95th and 99th percentile and the longest. Plain
// C++ over a list, so the empty yardstick program logs its intervals in the same words.
class FrameIntervals {
public:
    // `seconds`: any steady clock, only differences are kept.
    void Mark(double seconds);
    size_t Count() const { return _intervals.size(); }
    // The nearest-rank percentile in milliseconds, 0 when nothing was measured.
    double Percentile(double percent) const;
    // "frame intervals (NAME): N intervals, p50 X ms, p95 X ms, p99 X ms, max X ms".
    std::string Line(const std::string& name) const;

private:
    std::vector<float> _intervals;  // milliseconds
    double _last = -1;
};

}  // namespace vb
