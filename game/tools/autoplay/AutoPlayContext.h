#pragma once

#include <random>
#include <set>
#include <string>
#include <utility>

#include "engine/app/GestureQueue.h"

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

    // True with probability `p`.
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(dice) < p; }
    // A whole number from `low` to `high`, both included.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(dice); }
};

}  // namespace vb
