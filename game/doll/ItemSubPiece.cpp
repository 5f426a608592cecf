/*
 * Binds a piece marker's item record and piece index to their content field names.
 */
#include "game/doll/ItemSubPiece.h"

#include "engine/content/Fields.h"
#include "game/doll/ItemWearableSO.h"

namespace vb {

void ItemSubPiece::DeclareFields(Fields<ItemSubPiece>& fields) {
    fields.Field("Data", &ItemSubPiece::Data).Field("index", &ItemSubPiece::index);
}

}  // namespace vb
