/*
 * Checks the player's step counters against the doll's sequence and corrects them. Read must come
 * first, as it builds the step table the corrections consult. The counters themselves live in
 * UserData and are not cached here, so corrections are written straight back. SkipBroken may leave
 * the current step past the end, which ClampPastTheEnd then takes back.
 */
#include "game/play/PlayCounters.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "game/core/UserData.h"
#include "game/doll/DollDataSO.h"
#include "game/doll/SequenceSO.h"
#include "game/play/StepTemplates.h"

namespace vb {

void PlayCounters::Read(std::shared_ptr<const DollDataSO> data) {
    _data = std::move(data);
    // The conditional yields a temporary, whose life this const reference extends to the end of
    // the method.
    const auto& sequence = _data ? _data->Sequence() : nullptr;
    std::vector<StepSequence::Entry> entries;
    for (int i = 0; sequence && i < sequence->TotalStep(); ++i) {
        StepSequence::Entry entry;
        if (auto step = sequence->GetStep(i)) {
            entry.isPresent = true;
            entry.hasStep = StepTemplates::HasStep(*step);
            entry.phase = StepTemplates::PhaseOf(*step);
            entry.isCheek = StepTemplates::SelectTypeOf(*step) == Configs::WEARABLE_SLOT::CHEEK;
            entry.path = step->ResourcePath();
        }
        // A missing template still adds an entry, with its fields left at their defaults, so entry
        // numbers stay equal to the sequence's step numbers.
        entries.push_back(std::move(entry));
    }
    _sequence = StepSequence(std::move(entries));
}

std::shared_ptr<const Template> PlayCounters::StepAt(int index) const {
    if (!_data || !_data->Sequence()) return nullptr;
    return _data->Sequence()->GetStep(index);
}

void PlayCounters::ClampSaved() {
    const StepSequence::Counters saved{UserData::CurrentStep(), UserData::LatestStep()};
    const StepSequence::Counters clamped = _sequence.Clamped(saved);
    if (clamped == saved) return;
    // The max with 1 makes the log line name one step for an empty sequence.
    Log::Line("GamePlay: saved steps " + std::to_string(saved.current) + " and " +
              std::to_string(saved.latest) + " lie outside the doll's " +
              std::to_string(std::max(1, _sequence.Count())) + " steps; resumed at " +
              std::to_string(clamped.current));
    UserData::SetCurrentStep(clamped.current);
    UserData::SetLatestStep(clamped.latest);
}

std::shared_ptr<const Template> PlayCounters::SkipBroken(int direction) {
    const int start = UserData::CurrentStep();
    const int index = _sequence.FirstShowable(start, direction, [](const std::string& path) {
        Log::Line(path + ": the step template carries no step component; skipped");
    });
    // MoveTo raises the latest step as well when the skip goes forward beyond it; a skip backward
    // leaves it alone.
    if (index != start) MoveTo(index);
    return StepAt(index);
}

void PlayCounters::ClampPastTheEnd() {
    const StepSequence::Counters counters{UserData::CurrentStep(), UserData::LatestStep()};
    const StepSequence::Counters clamped = _sequence.ClampedPastTheEnd(counters);
    if (clamped == counters) return;
    Log::Line("GamePlay: step " + std::to_string(counters.current) +
              " lies past the end of the sequence; the play stays on step " +
              std::to_string(clamped.current));
    UserData::SetCurrentStep(clamped.current);
    UserData::SetLatestStep(clamped.latest);
}

// With a latest step of 5, MoveTo(2) stores 2 and keeps 5, while MoveTo(6) stores 6 for both.
void PlayCounters::MoveTo(int step) {
    UserData::SetCurrentStep(step);
    UserData::SetLatestStep(std::max(step, UserData::LatestStep()));
}

}  // namespace vb
