#pragma once

#include "engine/content/TypeRegistry.h"

namespace vb {

// Where the end of a doll's play declares its fields: the background step and its cells, the
// photo step, the check-out and the photo album with its cells. Called once from
// GameContentTypes::Register, after the steps' and popups' bases.
class FinaleContentTypes {
public:
    static void Register(TypeRegistry& registry);
};

}  // namespace vb
