#pragma once

#include <cstdint>

namespace vb {

// The frame clock. The Engine advances it once per frame; everything reads it from here.
class Time {
public:
    // Seconds of game time the current frame covers (scaled by TimeScale).
    static float DeltaTime();
    // Seconds of real time the current frame covers.
    static float UnscaledDeltaTime();
    // Game time since start, in seconds.
    static float TimeSinceStart();
    static double TimeSinceStartPrecise();
    // Real time since start, in seconds.
    static float UnscaledTime();
    static double UnscaledTimePrecise();
    // Frames begun since start (the first frame is 1).
    static int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);

    // Called by the Engine at the start of each frame.
    static void Advance(float unscaledDelta);
    static void Reset();
};

}  // namespace vb
