#pragma once

#include <chrono>
#include <cstdint>

namespace vb {

// Wall-clock figures of a run for the benchmarks: frames, game time against wall time and the
// slowest frame the screen showed. Off unless VB_FRAME_STATS is set, so an ordinary headless
// run reads no clock at all. Owned by the Runner's frame loop.
class FrameStats {
public:
    static bool Wanted();
    explicit FrameStats(bool on);

    void BeginFrame();
    // `shown`: the frame reached the screen.
    void EndFrame(bool shown);
    // One log line: "frame stats: ...".
    void Report(int64_t frames, double gameSeconds) const;

private:
    using Clock = std::chrono::steady_clock;
    bool _on;
    Clock::time_point _start;
    Clock::time_point _frameStart;
    double _slowestShown = 0;
    int64_t _slowestFrame = 0;
    int64_t _frame = 0;
    int64_t _shown = 0;
};

}  // namespace vb
