#pragma once

#include <cstdint>
#include <string>

namespace vb {

// The calendar date and time for names and stamps the player sees (a saved picture's name).
// A run on a fixed step reads no wall clock: it counts from a fixed start by the engine's
// unscaled time, so the same script gives the same names. Class-wide state.
class LocalClock {
public:
    // From now on: `epochSeconds` (read as UTC) plus the engine's unscaled time.
    static void UseFixedStart(int64_t epochSeconds);
    // From now on: the system's local time (the default).
    static void UseSystemClock();
    static bool IsFixed();
    // The time now, formatted with strftime's `pattern`.
    static std::string Format(const char* pattern);
    // The time now in milliseconds since 1970 (UTC), for stamps kept by the services.
    static int64_t EpochMilliseconds();
};

}  // namespace vb
