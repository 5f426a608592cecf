#pragma once

namespace vb {

class Camera;
class Transform;

// What the painting steps share: the brush that glides after the held finger while the paint
// sound loops.
struct PaintBrush {
    PaintBrush() = delete;

    // One frame of painting: the brush follows the held finger and the paint sound starts again
    // whenever its clip has ended. True in the frame the finger is lifted.
    static bool Stroke(Transform* brush, Camera* camera, float speed);
};

}  // namespace vb
