#pragma once

#include "engine/content/TypeRegistry.h"

namespace vb {

// Where the game's serializable types, its enumeration names and its content rules enter the
// type registry. The app calls Register once at start (tests with their own registry too);
// every game component or record with serialized fields adds its line here.
class GameContentTypes {
public:
    static void Register(TypeRegistry& registry = TypeRegistry::Global());

    static void RegisterEnums(TypeRegistry& registry);
    static void RegisterRecords(TypeRegistry& registry);
    // Doll rules: eyes and lips lists, items under their own slot.
    static void RegisterDollRules(TypeRegistry& registry);
    // Step template rules; inert until the step types (SelectItem, StepComplete) are registered.
    static void RegisterStepRules(TypeRegistry& registry);

    // Declares T through its static DeclareFields under `name`.
};

}  // namespace vb
