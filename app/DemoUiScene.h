#pragma once

namespace vb {

class Scene;
class SpriteCache;

// The name the runner loads the interface demonstration by (--scene DemoUI).
inline constexpr const char* DEMO_UI_SCENE_NAME = "DemoUI";

// Fills `scene` with a demonstration of the interface, sound and trigger modules, built in
// code: a title whose plate fits its text, a scrolling grid of buttons that click with a sound
// and count the taps, a drop-down, and a cream tube the player drags onto a target that lights
// up while the tube is over it. False when any sprite or sound was missing.
bool BuildDemoUiScene(Scene& scene, SpriteCache& sprites);

}  // namespace vb
