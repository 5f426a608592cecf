#pragma once

#include "engine/content/TypeRegistry.h"

namespace vb {

// Where the tap-to-treat skin-care steps declare their fields, together with the keyframed
// character animation their templates carry (when nothing else has declared it yet). Called
// once from GameContentTypes::Register.
class CareContentTypes {
public:
    static void Register(TypeRegistry& registry);

private:
    static void RegisterSkeletonAnimation(TypeRegistry& registry);
};

}  // namespace vb
