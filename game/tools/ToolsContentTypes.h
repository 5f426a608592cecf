#pragma once

#include "engine/content/TypeRegistry.h"

namespace vb {

// Where the tools' components (the doll showcase, the item preview, the design tables, the
// play test boot) declare their fields. Called once after GameContentTypes::Register
// by whatever links the tools (the app, and tests of the tools and of the whole content).
class ToolsContentTypes {
public:
    static void Register(TypeRegistry& registry);
};

}  // namespace vb
