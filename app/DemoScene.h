#pragma once

namespace vb {

class RenderDevice;
class Scene;
class SpriteCache;

// The name the runner loads the demonstration scene by (--scene Demo).
inline constexpr const char* DEMO_SCENE_NAME = "Demo";

// Fills `scene` (the active scene, as in a scene loader) with a small demonstration of the
// scene-drawing layer, built in code: a main camera over a backdrop, a doll's body and head,
// three tools in sorting order, a looping sparkle burst, and dirt on the face that a brush
// wipes away where the pointer is dragged (a mask camera paints the brush into the mask).
// Needs the render system and particle system installed and the pointer fed through Input in
// reference pixels. Missing sprites are logged and left out; false when any was missing.
bool BuildDemoScene(Scene& scene, SpriteCache& sprites, RenderDevice& device);

}  // namespace vb
