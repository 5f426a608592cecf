#pragma once

#include <string>
#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/math/Vector3.h"
#include "game/core/Configs.h"

namespace vb {

template <class T>
class Fields;

// The values the design tool fills when it creates a new wearable item; copied into the item
// with ItemWearableSO::SetData. A plain value owned by its caller.
struct ItemWearableData {
    static void DeclareFields(Fields<ItemWearableData>& fields);

    std::string Name;
    std::vector<AssetRef<Sprite>> Image;
    Configs::WEARABLE_SLOT Type = Configs::WEARABLE_SLOT::CHEEK;
    Vector3 Position;
    Vector3 Scale;
};

}  // namespace vb
