#pragma once

#include <memory>

#include "game/play/StepSequence.h"

namespace vb {

class DollDataSO;
class Template;

// The doll's step sequence held against the player's saved step counters: read from her record,
// it puts the counters back inside the sequence (a line in the log for each correction), moves
// them past broken steps and forward as the play goes. Owned by the play controller.
class PlayCounters {
public:
    // Her sequence; null: none (nothing is read).
    void Read(std::shared_ptr<const DollDataSO> data);
    // The template at `index` of the sequence, or null.
    std::shared_ptr<const Template> StepAt(int index) const;
    // Where her cheek step stands; -1: she has none.
    int CheekIndex() const { return _sequence.CheekIndex(); }

    // Saved counters outside her sequence are taken back inside it.
    void ClampSaved();
    // Moves the counter past templates that carry no step component, in the direction of play;
    // the template it stops at, or null past the end.
    std::shared_ptr<const Template> SkipBroken(int direction);
    // A counter past the end of the sequence goes back to its last step.
    void ClampPastTheEnd();
    // The play stands at `step`: the latest step is never below it.
    static void MoveTo(int step);

private:
    std::shared_ptr<const DollDataSO> _data;
    StepSequence _sequence;
};

}  // namespace vb
