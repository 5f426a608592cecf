#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "engine/harness/GestureQueue.h"

namespace vb {

// What a step player works with: the hand that makes the pointer gestures, the dice (seeded
// from the run's seed, apart from the game's own random numbers, so a replay without the
// player draws the same game numbers) and the player's memory of the doll under way.
struct AutoPlayContext {
    GestureQueue& hand;
    std::mt19937_64& dice;
    int doll = 0;
    int stepIndex = 0;
    // Steps of this doll the player has already gone back from, as (doll, step) pairs.
    std::set<std::pair<int, int>>& wentBack;

    // The standard distributions draw differently in each standard library; these are spelt
    // out (as the desktop's library draws them), so a seed plays the same in every build.
    // True with probability `p`.
    bool Chance(double p) {
        double unit = static_cast<double>(dice()) / 18446744073709551616.0;
        if (unit >= 1) unit = std::nextafter(1.0, 0.0);
        return unit < p;
    }
    // A whole number from `low` to `high`, both included (an unbiased multiply-shift draw).
    int Pick(int low, int high) {
        const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
        unsigned __int128 product = static_cast<unsigned __int128>(dice()) * range;
        uint64_t fraction = static_cast<uint64_t>(product);
        if (fraction < range) {
            const uint64_t threshold = -range % range;
            while (fraction < threshold) {
                product = static_cast<unsigned __int128>(dice()) * range;
                fraction = static_cast<uint64_t>(product);
            }
        }
        return static_cast<int>(low + static_cast<int64_t>(product >> 64));
    }
};

}  // namespace vb
