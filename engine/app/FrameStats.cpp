#include "engine/app/FrameStats.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace vb {

bool FrameStats::Wanted() {
    const char* value = std::getenv("VB_FRAME_STATS");
    return value != nullptr && *value != '\0' && *value != '0';
}

FrameStats::FrameStats(bool on) : _on(on) {
    if (_on) _start = Clock::now();
}

void FrameStats::BeginFrame() {
    if (_on) _frameStart = Clock::now();
}

void FrameStats::EndFrame(bool shown) {
    if (!_on) return;
    ++_frame;
    if (!shown) return;
    ++_shown;
    double seconds = std::chrono::duration<double>(Clock::now() - _frameStart).count();
    if (seconds > _slowestShown) {
        _slowestShown = seconds;
        _slowestFrame = _frame;
    }
}

void FrameStats::Report(int64_t frames, double gameSeconds) const {
    if (!_on) return;
    double wall = std::chrono::duration<double>(Clock::now() - _start).count();
    char line[256];
    std::snprintf(line, sizeof line,
                  "frame stats: %lld frames (%lld shown), game %.3f s, wall %.3f s, slowest "
                  "shown frame %.1f ms (frame %lld)",
                  static_cast<long long>(frames), static_cast<long long>(_shown), gameSeconds, wall,
                  _slowestShown * 1000.0, static_cast<long long>(_slowestFrame));
    Log::Line(line);
}

}  // namespace vb
