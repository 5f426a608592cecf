#pragma once

#include <memory>
#include <string>

namespace vb {

class IStep;
class StepPlayer;

// Chooses the player for a step by the class of its step component. A step kind without a
// player here is not playable by the built-in player, and it says so.
class StepPlayers {
public:
    StepPlayers() = delete;

    // The player for `step`, or null when no player knows its kind.
    static std::unique_ptr<StepPlayer> For(IStep& step);
    // The step component's class, for messages and screenshot names.
    static std::string KindOf(IStep& step);
};

}  // namespace vb
