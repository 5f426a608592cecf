#pragma once

namespace vb {

class TypeRegistry;

// Declares the fields of the engine's own components (sprites, cameras, sound, colliders,
// particles, the interface) so templates can carry them. Called once at start, before content
// loads, next to the game's own declarations.
class EngineContentTypes {
public:
    static void Register(TypeRegistry& registry);

private:
    static void RegisterEnums(TypeRegistry& registry);
    static void RegisterWorld(TypeRegistry& registry);
    static void RegisterInterface(TypeRegistry& registry);
    static void RegisterLayouts(TypeRegistry& registry);
};

}  // namespace vb
