#include "game/doll/SequenceSO.h"

#include "engine/content/Fields.h"

namespace vb {

void SequenceSO::DeclareFields(Fields<SequenceSO>& f) {
    f.Field("_listStep", &SequenceSO::_listStep);
}

std::shared_ptr<const Template> SequenceSO::GetStep(int index) const {
    // A negative index is a caller error; it answers nothing rather than reading out of range.
    if (index < 0 || index > TotalStep() - 1) return nullptr;
    return _listStep[index];
}

}  // namespace vb
