/*
 * Binds the values of a new wearable item to content field names, each string being the same as
 * its member's name.
 */
#include "game/doll/ItemWearableData.h"

#include "engine/content/Fields.h"

namespace vb {

void ItemWearableData::DeclareFields(Fields<ItemWearableData>& f) {
    f.Field("Name", &ItemWearableData::Name)
        .Field("Image", &ItemWearableData::Image)
        .Field("Type", &ItemWearableData::Type)
        .Field("Position", &ItemWearableData::Position)
        .Field("Scale", &ItemWearableData::Scale);
}

}  // namespace vb
