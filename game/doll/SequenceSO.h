#pragma once

#include <memory>
#include <vector>

#include "engine/content/Record.h"
#include "engine/content/Template.h"

namespace vb {

template <class T>
class Fields;

// The ordered step templates a doll is played through. A content record shared read-only.
class SequenceSO : public Record {
public:
    static void DeclareFields(Fields<SequenceSO>& fields);

    int TotalStep() const { return static_cast<int>(_listStep.size()); }
    // The template at `index`, or null past the end (the end of the sequence).
    std::shared_ptr<const Template> GetStep(int index) const;

private:
    std::vector<std::shared_ptr<const Template>> _listStep;
};

}  // namespace vb
