#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace vb {

class Camera;
class FocusPoint;
class Transform;

// What the painting steps share: the brush that glides after the held finger while the paint
// sound loops, and the check points under the paint area that count the strokes.
struct PaintBrush {
    PaintBrush() = delete;

    // One frame of painting: the brush follows the held finger and the paint sound starts again
    // whenever its clip has ended. True in the frame the finger is lifted.
    static bool Stroke(Transform* brush, Camera* camera, float speed);
    // Enough of the area is covered: every check point but two has been touched.
    static bool IsCovered(int count, const std::vector<Ref<FocusPoint>>& points);
    // A touched check point counts (and goes) only while painting is allowed.
    static void Touch(FocusPoint& point, bool enableTouch, int& count);
};

}  // namespace vb
