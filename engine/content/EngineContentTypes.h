#pragma once

namespace vb {

class TypeRegistry;

// Declares the fields of the engine's own components (sprites, cameras, sound, colliders,
// particles, animations, the interface) so templates can carry them. Called once at start, before
// content loads, next to the game's own declarations.
class EngineContentTypes {
public:
    static void Register(TypeRegistry& registry);

private:
    static void RegisterEnums(TypeRegistry& registry);
    static void RegisterWorld(TypeRegistry& registry);
    static void RegisterInterface(TypeRegistry& registry);
    static void RegisterLayouts(TypeRegistry& registry);
    // The keyframed character animation: its clips, tracks and keys.
    static void RegisterSkeletonAnimation(TypeRegistry& registry);
    // The simple looping animation of a single object.
    static void RegisterAnimator(TypeRegistry& registry);
};

}  // namespace vb
