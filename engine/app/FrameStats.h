#pragma once

#include <chrono>
#include <cstdint>

#include "engine/app/FrameIntervals.h"

namespace vb {

// Wall-clock figures of a run for the benchmarks: frames, game time against wall time, the
// slowest frame the screen showed and how many shown frames were slow (the first apart: it
// sets the driver up, whatever it draws), the intervals between presented frames and between
// turns of the frame loop (they differ once unchanged frames are not presented), and the peak
// memory. Off unless
// VB_FRAME_STATS is set or the run is self-played, recorded or replayed, so an ordinary headless
// run reads no clock at all; the figures are only printed, play never sees them. Owned by the
// Runner's frame loop.
class FrameStats {
public:
    static bool Wanted();
    // VB_FRAME_STATS=2 (and 3) also logs every shown frame slower than SLOW_SECONDS, with
    // where its time went.
    static bool ListsSlowFrames();
    // VB_FRAME_STATS=3 also lists, at the end, the pictures held at the texture peak.
    static bool ListsPeakPictures();
    static constexpr double SLOW_SECONDS = 0.050;
    explicit FrameStats(bool on);
    ~FrameStats();
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    void BeginFrame();
    // `shown`: the frame reached the screen.
    void EndFrame(bool shown);
    // Peak resident memory of this process in megabytes, or -1 when the system does not say.
    static double PeakMegabytes();
    // The log lines "frame stats: ...", "frame intervals (shown): ...", "frame intervals
    // (loop): ..." and "picture stats: ...".
    void Report(int64_t frames, double gameSeconds) const;

private:
    using Clock = std::chrono::steady_clock;
    bool _on;
    Clock::time_point _start;
    Clock::time_point _frameStart;
    double _firstShown = -1;  // seconds; -1 until a frame is shown
    double _slowestShown = 0;
    int64_t _slowestFrame = 0;
    int64_t _frame = 0;
    int64_t _shown = 0;
    int64_t _slowShown = 0;
    bool _listSlow = false;
    FrameIntervals _shownIntervals;  // from the end of one presented frame to the next's
    FrameIntervals _loopIntervals;   // from the start of one frame's work to the next's
};

}  // namespace vb
