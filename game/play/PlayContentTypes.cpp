#include "game/play/PlayContentTypes.h"

#include "engine/content/Fields.h"
#include "game/play/FocusPoint.h"
#include "game/play/GamePlay.h"
#include "game/play/NavigationButton.h"
#include "game/play/ProgressBar.h"
#include "game/play/StepComplete.h"
#include "game/play/StepData.h"
#include "game/play/StepProgress.h"
#include "game/steps/dressup/Catalog.h"
#include "game/steps/dressup/ItemCatalog.h"
#include "game/steps/dressup/SelectItem.h"
#include "game/tools/PlayTestBoot.h"

namespace vb {

namespace {
template <class T>
void Declare(TypeRegistry& registry, const char* name) {
    Fields<T> fields(name, registry);
    T::DeclareFields(fields);
}
}  // namespace

void PlayContentTypes::Register(TypeRegistry& registry) {
    // Bases first: derived steps copy the fields of StepData.
    Declare<StepData>(registry, "StepData");
    Declare<SelectItem>(registry, "SelectItem");
    Declare<StepComplete>(registry, "StepComplete");
    Declare<FocusPoint>(registry, "FocusPoint");
    Declare<StepProgress>(registry, "StepProgress");
    Declare<ProgressBar>(registry, "ProgressBar");
    Declare<NavigationButton>(registry, "NavigationButton");
    Declare<ItemCatalog>(registry, "ItemCatalog");
    Declare<Catalog>(registry, "Catalog");
    Declare<GamePlay>(registry, "GamePlay");
    Declare<PlayTestBoot>(registry, "PlayTestBoot");
}

}  // namespace vb
