/*
 * Measures frames and sleeps off spare time against one shared time stamp: Delta sets it and Sleep
 * counts from it, so Delta belongs at the start of a frame.
 */
#include "engine/app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace vb {

namespace {
constexpr float LONGEST_FRAME = 0.1f;
}  // namespace

FramePacer::FramePacer() : _last(Clock::now()) {}

float FramePacer::Delta() {
    Clock::time_point now = Clock::now();
    float delta = std::min(std::chrono::duration<float>(now - _last).count(), LONGEST_FRAME);
    _last = now;
    return delta;
}

void FramePacer::Sleep(int fps) const {
    if (fps <= 0) return;
    auto budget = std::chrono::duration<float>(1.0f / static_cast<float>(fps));
    auto spent = Clock::now() - _last;
    // At 50 frames per second the budget is 20 ms; after 12 ms of work it sleeps 8.
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
}

}  // namespace vb
