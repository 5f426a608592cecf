#pragma once

#include "engine/content/TypeRegistry.h"

namespace vb {

// Where the tools' components (the doll showcase, the item preview, the design tables, the
// play test boot) declare their fields. Called once from GameContentTypes::Register.
class ToolsContentTypes {
public:
    static void Register(TypeRegistry& registry);
};

}  // namespace vb
