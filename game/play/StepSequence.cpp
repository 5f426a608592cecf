/*
 * Answers questions about positions in a list of entries without changing it: indexes are checked
 * against the bounds before an entry is read, and corrected counters are returned as new values
 * for the caller to store.
 */
#include "game/play/StepSequence.h"

#include <algorithm>

namespace vb {

bool StepSequence::IsShowable(int index) const {
    return index >= 0 && index < Count() && _entries[index].isPresent && _entries[index].hasStep;
}

StepSequence::Phase StepSequence::PhaseAt(int index) const {
    return index >= 0 && index < Count() ? _entries[index].phase : Phase::SKIN_CARE;
}

int StepSequence::CheekIndex() const {
    for (int i = 0; i < Count(); ++i)
        if (_entries[i].isPresent && _entries[i].isCheek) return i;
    return -1;
}

StepSequence::Counters StepSequence::Clamped(Counters saved) const {
    // Max keeps the range valid for an empty list, giving {0, 0}. With five entries {7, 9} becomes
    // {4, 4}, and {3, 1} becomes {3, 3}, as latest may not fall below current.
    const int last = std::max(0, Count() - 1);
    const int current = std::clamp(saved.current, 0, last);
    return {current, std::clamp(saved.latest, current, last)};
}

int StepSequence::FirstShowable(int start, int direction,
                                const std::function<void(const std::string&)>& skipped) const {
    int step = direction < 0 ? -1 : 1;
    int index = start;
    auto present = [this](int i) { return i >= 0 && i < Count() && _entries[i].isPresent; };
    while (present(index) && !_entries[index].hasStep) {
        if (skipped) skipped(_entries[index].path);
        index += step;
        // From 2 going back, with entries 0 to 2 lacking a step, the search passes 1 and 0,
        // reaches -1 and resumes at 3. It turns only once, as it then just climbs. A missing entry
        // stops it, so the result needs checking.
        if (index < 0) {
            step = 1;
            index = start + 1;
        }
    }
    return index;
}

StepSequence::Counters StepSequence::ClampedPastTheEnd(Counters counters) const {
    const int last = Count() - 1;
    // An empty list has no last entry to return to, so the counters stay as they are.
    if (last < 0 || counters.current <= last) return counters;
    return {last, std::min(counters.latest, last)};
}

bool StepSequence::OpensWithCompletion(Phase from, Phase to, int direction) {
    return direction > 0 && from != Phase::UTILITIES && to != from;
}

}  // namespace vb
