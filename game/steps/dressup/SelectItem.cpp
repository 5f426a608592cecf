#include "game/steps/dressup/SelectItem.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/core/UserData.h"

namespace vb {

void SelectItem::DeclareFields(Fields<SelectItem>& f) {
    f.Inherit<StepData>().Field("_type", &SelectItem::_type);
}

void SelectItem::OnCreated() {
    // Done at once when the player has been past it, before the catalog restores the choice.
    _isComplete = IsRevisit();
    Log::Info(std::string(" ._isComplete ") + (_isComplete ? "True" : "False") + " " +
              std::to_string(UserData::CurrentStep()) + " " +
              std::to_string(UserData::LatestStep()));
}

}  // namespace vb
