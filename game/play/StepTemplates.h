#pragma once

#include <optional>

#include "game/core/Configs.h"

namespace vb {

class Template;

// Reads what a step template declares before any instance of it exists: whether its root
// carries a step component, its phase, framing and catalog, and the slot of its item selection.
// Used by the play controller and the completion screen; never instantiated.
class StepTemplates {
public:
    StepTemplates() = delete;

    static bool HasStep(const Template& step);
    // The authored phase; SKIN_CARE (the default value) when the template leaves it unset.
    static Configs::STEP_CATALOG PhaseOf(const Template& step);
    // The authored framing; BODY (the default value) when the template leaves it unset.
    static Configs::CAMERA_FOCUS FocusOf(const Template& step);
    // Whether the step shows the catalog.
    static bool ShowsCatalog(const Template& step);
    // The slot of the template's item selection component, when it has one.
    static std::optional<Configs::WEARABLE_SLOT> SelectTypeOf(const Template& step);
};

}  // namespace vb
