#pragma once

#include "engine/content/TypeRegistry.h"

namespace vb {

// Where the play's components (the step framework, the play controller, progress and
// completion, the catalog and selection steps) declare their fields.
// Called once from GameContentTypes::Register.
class PlayContentTypes {
public:
    static void Register(TypeRegistry& registry);
};

}  // namespace vb
