#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/Configs.h"

namespace vb {

// The order of a doll's steps and where the player may stand in it, apart from the engine:
// which entries can be shown, where the cheek is painted, how saved counters are brought back
// onto the sequence and where a phase ends. The play controller makes one per doll from her
// sequence record and keeps the counters in the store; tests drive it with plain lists.
class StepSequence {
public:
    using Phase = Configs::STEP_CATALOG;
    // One entry of the sequence. A missing one (a reference that failed) ends the sequence
    // there; a present one without a step component is skipped.
    struct Entry {
        bool isPresent = false;
        bool hasStep = false;
        Phase phase = Phase::SKIN_CARE;
        bool isCheek = false;
        std::string path;
    };
    struct Counters {
        int current = 0;
        int latest = 0;
        bool operator==(const Counters&) const = default;
    };

    StepSequence() = default;
    explicit StepSequence(std::vector<Entry> entries) : _entries(std::move(entries)) {}

    int Count() const { return static_cast<int>(_entries.size()); }
    bool IsShowable(int index) const;
    Phase PhaseAt(int index) const;
    // The first cheek step; -1: none.
    int CheekIndex() const;

    // Saved counters brought onto the sequence (a counter outside it would end it and wipe
    // the choices); the same counters when they are already inside.
    Counters Clamped(Counters saved) const;
    // From the current step, the first entry that can be shown going in the direction; going
    // back past the start turns the search forward. It may lie past the end (none left).
    // Each skipped entry is told to the callback, with its path.
    int FirstShowable(int start, int direction,
                      const std::function<void(const std::string&)>& skipped) const;
    // Counters run past the last entry are brought back onto it.
    Counters ClampedPastTheEnd(Counters counters) const;
    // Whether moving on from a step of one phase to the next step shows the completion screen
    // first: going forward, out of a phase other than the utilities, into another one.
    static bool OpensWithCompletion(Phase from, Phase to, int direction);

private:
    std::vector<Entry> _entries;
};

}  // namespace vb
