#pragma once

#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/math/Vector3.h"
#include "game/core/Configs.h"

namespace vb {

template <class T>
class Fields;

// An extra sprite piece of a wearable item drawn in another band (the back of a hairdo):
// one sprite per colour variant, its band and its placement under the item. Held by value in
// its ItemWearableSO.
struct SubPiece {
    static void DeclareFields(Fields<SubPiece>& fields);

    std::vector<AssetRef<Sprite>> Image;
    Configs::WEARABLE_SLOT Type = Configs::WEARABLE_SLOT::CHEEK;
    Vector3 Position;
    // Recorded by the design tool; pieces are shown at scale 1.
    Vector3 Scale = Vector3::One();
};

}  // namespace vb
