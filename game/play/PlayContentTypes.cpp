/*
 * Declares the play's components to the registry, pairing each C++ type with a name string spelled
 * like the type. Nothing is kept here, and the calls run in the order written. That order matters
 * for inheritance: a type that copies a base's fields needs the base declared above it.
 */
#include "game/play/PlayContentTypes.h"

#include "engine/content/Fields.h"
#include "game/play/AutoPass.h"
#include "game/play/CameraFocus.h"
#include "game/play/FocusPoint.h"
#include "game/play/GamePlay.h"
#include "game/play/NavigationButton.h"
#include "game/play/ProgressBar.h"
#include "game/play/StepComplete.h"
#include "game/play/StepData.h"
#include "game/play/StepHint.h"
#include "game/play/StepProgress.h"
#include "game/play/Tutorial.h"
#include "game/steps/dressup/Catalog.h"
#include "game/steps/dressup/ItemCatalog.h"
#include "game/steps/dressup/SelectItem.h"

namespace vb {

void PlayContentTypes::Register(TypeRegistry& registry) {
    DeclareType<CameraFocus>(registry, "CameraFocus");
    // Bases first: derived steps copy the fields of StepData.
    DeclareType<StepData>(registry, "StepData");
    // A new type derived from StepData goes anywhere from here down, never above the StepData
    // call.
    DeclareType<SelectItem>(registry, "SelectItem");
    DeclareType<StepComplete>(registry, "StepComplete");
    DeclareType<FocusPoint>(registry, "FocusPoint");
    DeclareType<StepProgress>(registry, "StepProgress");
    DeclareType<ProgressBar>(registry, "ProgressBar");
    DeclareType<NavigationButton>(registry, "NavigationButton");
    DeclareType<ItemCatalog>(registry, "ItemCatalog");
    DeclareType<Catalog>(registry, "Catalog");
    DeclareType<GamePlay>(registry, "GamePlay");
    DeclareType<Tutorial>(registry, "Tutorial");
    DeclareType<StepHint>(registry, "StepHint");
    DeclareType<AutoPass>(registry, "AutoPass");
}

}  // namespace vb
