#include "game/doll/DollContentTypes.h"

#include "engine/content/Fields.h"
#include "game/doll/BlinkEffect.h"
#include "game/doll/DollController.h"
#include "game/doll/ItemSubPiece.h"
#include "game/doll/ItemWearable.h"
#include "game/play/CameraFocus.h"
#include "game/tools/DollShowcase.h"
#include "game/ui/SFXManager.h"

namespace vb {

namespace {
template <class T>
void Declare(TypeRegistry& registry, const char* name) {
    Fields<T> fields(name, registry);
    T::DeclareFields(fields);
}
}  // namespace

void DollContentTypes::Register(TypeRegistry& registry) {
    Declare<ItemWearable>(registry, "ItemWearable");
    Declare<ItemSubPiece>(registry, "ItemSubPiece");
    Declare<BlinkEffect>(registry, "BlinkEffect");
    Declare<DollController>(registry, "DollController");
    Declare<CameraFocus>(registry, "CameraFocus");
    Declare<SFXManager>(registry, "SFXManager");
    Declare<DollShowcase>(registry, "DollShowcase");
}

}  // namespace vb
