/*
 * Formats the closing summary of a run from the caller's totals, and asks the system for peak
 * memory itself.
 */
#include "engine/app/RunFigures.h"

#include <sys/resource.h>

#include <cstdio>

namespace vb {

double RunFigures::PeakMegabytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

std::string RunFigures::Line(int64_t frames, double gameSeconds, double wallSeconds) {
    // Avoids dividing by zero when no game time passed; 30 s of wall time for 60 s of game gives
    // 0.500.
    const double ratio = gameSeconds > 0 ? wallSeconds / gameSeconds : 0;
    char text[200];
    std::snprintf(text, sizeof text,
                  "run figures: %lld frames, game time %.1f s, wall time %.1f s, "
                  "wall/game %.3f, peak memory %.0f MB",
                  static_cast<long long>(frames), gameSeconds, wallSeconds, ratio, PeakMegabytes());
    return text;
}

}  // namespace vb
