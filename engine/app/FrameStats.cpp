/*
 * Times each frame from BeginFrame to EndFrame, keeps counts and extremes for the frames that were
 * shown, and logs the totals in Report. Built with `on` false, these methods return at once and
 * read no clock. A run that lists slow frames also turns on PhaseTimer, a switch outside this
 * object, so that a slow frame can be logged with its phases.
 */
#include "engine/app/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/PhaseTimer.h"
#include "engine/render/RasterWorker.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorArt.h"

namespace vb {

bool FrameStats::Wanted() {
    // Unset, empty or starting with 0 counts as off; other text counts as on.
    const char* value = std::getenv("VB_FRAME_STATS");
    return value != nullptr && *value != '\0' && *value != '0';
}

bool FrameStats::ListsSlowFrames() {
    const char* value = std::getenv("VB_FRAME_STATS");
    // The value is compared whole, so 2 and 3 list slow frames while 1 gives the totals alone.
    return value != nullptr && (std::string_view(value) == "2" || ListsPeakPictures());
}

bool FrameStats::ListsPeakPictures() {
    const char* value = std::getenv("VB_FRAME_STATS");
    return value != nullptr && std::string_view(value) == "3";
}

FrameStats::FrameStats(bool on) : _on(on), _listSlow(on && ListsSlowFrames()) {
    if (_on) _start = Clock::now();
    PhaseTimer::SetOn(_listSlow);
}

FrameStats::~FrameStats() {
    // An object that did not list slow frames leaves the shared switch as it finds it.
    if (_listSlow) PhaseTimer::SetOn(false);
}

void FrameStats::BeginFrame() {
    if (!_on) return;
    _frameStart = Clock::now();
    _loopIntervals.Mark(std::chrono::duration<double>(_frameStart - _start).count());
    PhaseTimer::BeginFrame();
}

void FrameStats::EndFrame(bool shown) {
    if (!_on) return;
    // Frames that were not shown count too, so the frame numbers logged are positions in the whole
    // run, not among the shown frames.
    ++_frame;
    if (!shown) return;
    ++_shown;
    const Clock::time_point now = Clock::now();
    _shownIntervals.Mark(std::chrono::duration<double>(now - _start).count());
    double seconds = std::chrono::duration<double>(now - _frameStart).count();
    // The first shown frame leaves here, so it never counts as slow or slowest; its end still
    // starts the shown intervals.
    if (_firstShown < 0) {
        _firstShown = seconds;
        return;
    }
    if (seconds > SLOW_SECONDS) {
        ++_slowShown;
        if (_listSlow) {
            char line[160];
            std::snprintf(line, sizeof line, "slow frame %lld: %.1f ms (%s; textures %.1f MiB)",
                          static_cast<long long>(_frame), seconds * 1000.0,
                          PhaseTimer::Describe().c_str(),
                          static_cast<double>(Texture::Live().bytes) / (1 << 20));
            Log::Report(line);
            if (std::string notes = PhaseTimer::Notes(); !notes.empty())
                Log::Report("  waited for: " + notes);
        }
    }
    if (seconds > _slowestShown) {
        _slowestShown = seconds;
        _slowestFrame = _frame;
    }
}

double FrameStats::PeakMegabytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void FrameStats::Report(int64_t frames, double gameSeconds) const {
    if (!_on) return;
    double wall = std::chrono::duration<double>(Clock::now() - _start).count();
    char line[320];
    // Without a shown frame _firstShown is still -1, which max turns into 0.0 ms; a run without
    // game time gets the ratio 0 instead of a division by zero.
    std::snprintf(line, sizeof line,
                  "frame stats: %lld frames (%lld shown), game %.3f s, wall %.3f s, wall/game "
                  "%.3f, first shown frame %.1f ms, slowest shown frame %.1f ms (frame %lld), "
                  "%lld shown frames over %.0f ms, peak memory %.0f MB",
                  static_cast<long long>(frames), static_cast<long long>(_shown), gameSeconds, wall,
                  gameSeconds > 0 ? wall / gameSeconds : 0.0, std::max(_firstShown, 0.0) * 1000.0,
                  _slowestShown * 1000.0, static_cast<long long>(_slowestFrame),
                  static_cast<long long>(_slowShown), SLOW_SECONDS * 1000.0, PeakMegabytes());
    Log::Report(line);
    Log::Report(_shownIntervals.Line("shown"));
    Log::Report(_loopIntervals.Line("loop"));
    std::snprintf(line, sizeof line,
                  "picture stats: %lld asked ahead, %lld asked when drawn, %lld rasterised",
                  static_cast<long long>(VectorArt::AskedAhead()),
                  static_cast<long long>(VectorArt::AskedWhileDrawing()),
                  static_cast<long long>(RasterWorker::Rasterisations()));
    Log::Report(line);
}

}  // namespace vb
