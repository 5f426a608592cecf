/*
 * Gives date text and epoch stamps from one of two sources, chosen by whether a fixed start is
 * set: that start plus unscaled engine time, or the system clock.
 */
#include "engine/core/LocalClock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/core/Time.h"

namespace vb {

namespace {
std::optional<int64_t> g_fixedStart;
}  // namespace

void LocalClock::UseFixedStart(int64_t epochSeconds) {
    g_fixedStart = epochSeconds;
}

void LocalClock::UseSystemClock() {
    g_fixedStart.reset();
}

bool LocalClock::IsFixed() {
    return g_fixedStart.has_value();
}

std::string LocalClock::Format(const char* pattern) {
    std::tm parts{};
    if (g_fixedStart) {
        // Fractions are cut off: a start of 1000 with 2.9 s of engine time gives 1002.
        const auto seconds = static_cast<std::time_t>(
            *g_fixedStart + static_cast<int64_t>(Time::UnscaledTimePrecise()));
        gmtime_r(&seconds, &parts);
    } else {
        const std::time_t now =
            std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        localtime_r(&now, &parts);
    }
    // strftime returns 0 when the text and its terminator do not fit, so a result too long for
    // this buffer comes back as an empty string.
    char text[128];
    const size_t length = std::strftime(text, sizeof text, pattern, &parts);
    return std::string(text, length);
}

int64_t LocalClock::EpochMilliseconds() {
    if (g_fixedStart)
        return *g_fixedStart * 1000 + static_cast<int64_t>(Time::UnscaledTimePrecise() * 1000.0);
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace vb
