/*
 * Ties each of four component classes to its type name in the registry it is given, so the
 * registry has them only after Register has run.
 */
#include "game/steps/finale/FinaleContentTypes.h"

#include "engine/content/Fields.h"
#include "game/steps/dressup/ItemSelectBg.h"
#include "game/steps/dressup/SelectBg.h"
#include "game/steps/finale/CaptureImage.h"
#include "game/steps/finale/CheckOut.h"

namespace vb {

void FinaleContentTypes::Register(TypeRegistry& registry) {
    DeclareType<ItemSelectBg>(registry, "ItemSelectBg");
    DeclareType<SelectBg>(registry, "SelectBg");
    DeclareType<CaptureImage>(registry, "CaptureImage");
    DeclareType<CheckOut>(registry, "CheckOut");
}

}  // namespace vb
