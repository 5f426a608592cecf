#pragma once

namespace vb {

class Camera;
class FocusPoint;
class Transform;

// What every tap-to-treat step does with its tool: glide it after the finger and splash each
// treated spot.
struct CareTool {
    CareTool() = delete;

    // A step towards the world point under the held finger at `speed` (fraction of the way
    // per second); nothing while a popup is up or no finger is down.
    static void Glide(Transform* tool, Camera* camera, float speed);
    // Plays the effects a spot's focus point carries (a pop's splash, a dab's drops).
    static void Splash(FocusPoint& point);
};

}  // namespace vb
