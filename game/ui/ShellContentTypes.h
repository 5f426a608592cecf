#pragma once

namespace vb {

class TypeRegistry;

// Where the app shell's components (boot, loading overlay, popups, toast, lobby, view switch)
// and the field-less scene services the main scene holds enter the type registry.
class ShellContentTypes {
public:
    static void Register(TypeRegistry& registry);
};

}  // namespace vb
