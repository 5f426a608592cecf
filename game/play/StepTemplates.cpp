/*
 * Reads authored values from a template's root by component and field name, so the strings here
 * must match the names given in DeclareFields. The value lookups accept a missing component or an
 * unset field.
 */
#include "game/play/StepTemplates.h"

#include "engine/content/Template.h"

namespace vb {

bool StepTemplates::HasStep(const Template& step) {
    return step.RootComponent("StepData") != nullptr;
}

Configs::STEP_CATALOG StepTemplates::PhaseOf(const Template& step) {
    const ComponentData* data = step.RootComponent("StepData");
    const auto* phase = data ? data->Get<Configs::STEP_CATALOG>("_stepCatalog") : nullptr;
    // Repeats the initialiser of StepData::_stepCatalog, as BODY below repeats that of
    // _focusPoint; change them together, or a template and its instance will disagree.
    return phase ? *phase : Configs::STEP_CATALOG::SKIN_CARE;
}

Configs::CAMERA_FOCUS StepTemplates::FocusOf(const Template& step) {
    const ComponentData* data = step.RootComponent("StepData");
    const auto* focus = data ? data->Get<Configs::CAMERA_FOCUS>("_focusPoint") : nullptr;
    return focus ? *focus : Configs::CAMERA_FOCUS::BODY;
}

bool StepTemplates::ShowsCatalog(const Template& step) {
    const ComponentData* data = step.RootComponent("StepData");
    const auto* shown = data ? data->Get<bool>("_isEnableCatalog") : nullptr;
    return shown && *shown;
}

std::optional<Configs::WEARABLE_SLOT> StepTemplates::SelectTypeOf(const Template& step) {
    const ComponentData* data = step.RootComponent("SelectItem");
    // No component means no slot, whereas a component with _type unset gives CHEEK.
    if (!data) return std::nullopt;
    const auto* type = data->Get<Configs::WEARABLE_SLOT>("_type");
    return type ? *type : Configs::WEARABLE_SLOT::CHEEK;
}

}  // namespace vb
