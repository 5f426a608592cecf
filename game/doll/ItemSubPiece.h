#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace vb {

template <class T>
class Fields;
class ItemWearableSO;

// Marks one piece object of a worn item and ties it back to the piece's place in the item's
// record, for the design tool. Made and owned by the ItemWearable whose child it is.
class ItemSubPiece : public Component {
public:
    static void DeclareFields(Fields<ItemSubPiece>& fields);

    std::shared_ptr<const ItemWearableSO> Data;
    int index = 0;
};

}  // namespace vb
