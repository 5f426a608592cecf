#pragma once

#include <cstdint>

namespace vb {

// Seedable uniform random numbers: integer ranges exclude the upper bound, float ranges
// include it. The same seed gives the same sequence on every machine.
class Random {
public:
    static void Seed(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
};

}  // namespace vb
