/*
 * Hands each of the four tool components to DeclareType with the given registry and a text name
 * equal to its class name; nothing is kept between calls.
 */
#include "game/tools/ToolsContentTypes.h"

#include "engine/content/Fields.h"
#include "game/tools/DollShowcase.h"
#include "game/tools/GameDesign.h"
#include "game/tools/ItemWearablePreview.h"
#include "game/tools/PlayTestBoot.h"

namespace vb {

void ToolsContentTypes::Register(TypeRegistry& registry) {
    DeclareType<DollShowcase>(registry, "DollShowcase");
    DeclareType<ItemWearablePreview>(registry, "ItemWearablePreview");
    DeclareType<GameDesign>(registry, "GameDesign");
    DeclareType<PlayTestBoot>(registry, "PlayTestBoot");
}

}  // namespace vb
