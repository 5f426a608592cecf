/*
 * Enters the doll's components and the sound service into the given registry, each under its class
 * name; the serialized fields come from the class's own DeclareFields, as DollController shows.
 */
#include "game/doll/DollContentTypes.h"

#include "engine/content/Fields.h"
#include "game/doll/BlinkEffect.h"
#include "game/doll/DollController.h"
#include "game/doll/DollReaction.h"
#include "game/doll/ItemSubPiece.h"
#include "game/doll/ItemWearable.h"
#include "game/services/SFXManager.h"

namespace vb {

void DollContentTypes::Register(TypeRegistry& registry) {
    DeclareType<ItemWearable>(registry, "ItemWearable");
    DeclareType<ItemSubPiece>(registry, "ItemSubPiece");
    DeclareType<BlinkEffect>(registry, "BlinkEffect");
    DeclareType<DollController>(registry, "DollController");
    DeclareType<DollReaction>(registry, "DollReaction");
    DeclareType<SFXManager>(registry, "SFXManager");
}

}  // namespace vb
