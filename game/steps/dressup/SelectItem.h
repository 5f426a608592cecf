#pragma once

#include "game/play/StepData.h"

namespace vb {

template <class T>
class Fields;

// An item selection step: while it is current the play controller opens the catalog for its
// slot, and it counts as done once an item is chosen or a saved choice restored. The base of
// the cheek painting step. Sits on the root of a selection step template.
class SelectItem : public StepData {
public:
    static void DeclareFields(Fields<SelectItem>& fields);

    Configs::WEARABLE_SLOT Type() const { return _type; }

protected:
    void OnCreated() override;

    Configs::WEARABLE_SLOT _type = Configs::WEARABLE_SLOT::CHEEK;
};

}  // namespace vb
