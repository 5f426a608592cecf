/*
 * Turns one real time step per frame into scaled and unscaled deltas and running totals, kept in
 * one shared clock that the getters read. Times change only in Advance and Reset, so code running
 * between two Advance calls sees the same time, and a new scale first affects the next step.
 */
#include "engine/core/Time.h"

namespace vb {

namespace {
struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    // Totals are double because a float would lose small steps once the total is large.
    double time = 0;
    double unscaledTime = 0;
    int64_t frame = 0;
    float scale = 1;
};
Clock& TheClock() {
    static Clock clock;
    return clock;
}
}  // namespace

float Time::DeltaTime() {
    return TheClock().delta;
}
float Time::UnscaledDeltaTime() {
    return TheClock().unscaledDelta;
}
float Time::TimeSinceStart() {
    return static_cast<float>(TheClock().time);
}
double Time::TimeSinceStartPrecise() {
    return TheClock().time;
}
float Time::UnscaledTime() {
    return static_cast<float>(TheClock().unscaledTime);
}
double Time::UnscaledTimePrecise() {
    return TheClock().unscaledTime;
}
int64_t Time::FrameCount() {
    return TheClock().frame;
}
float Time::TimeScale() {
    return TheClock().scale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so the scale can stop game time but not reverse it.
    TheClock().scale = scale < 0 ? 0 : scale;
}

void Time::Advance(float unscaledDelta) {
    Clock& c = TheClock();
    c.unscaledDelta = unscaledDelta;
    c.delta = unscaledDelta * c.scale;
    c.time += c.delta;
    c.unscaledTime += unscaledDelta;
    ++c.frame;
}

void Time::Reset() {
    TheClock() = Clock{};
}

}  // namespace vb
