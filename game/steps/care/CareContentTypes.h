#pragma once

#include "engine/content/TypeRegistry.h"

namespace vb {

// Where the skin-care and painting steps declare their fields. Called once from
// GameContentTypes::Register.
class CareContentTypes {
public:
    static void Register(TypeRegistry& registry);

private:
    // The focus points of a care step carry the spot indices 0 to n-1 once each, its per-spot
    // lists are long enough and it has a tool.
    static void RegisterSpotRule(TypeRegistry& registry);
    // A care step that finishes by hand names its completion event.
    static void RegisterEventRule(TypeRegistry& registry);
};

}  // namespace vb
