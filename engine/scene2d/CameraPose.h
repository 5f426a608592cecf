#pragma once

#include "engine/math/Vector2.h"

namespace vb {

// Where an orthographic camera looks and how much it takes in: world x and y of its centre
// and the half height in world units. Names a view the camera is not at yet, such as a framing
// it will glide to.
struct CameraPose {
    Vector2 position;
    float orthographicSize = 5;

    bool operator==(const CameraPose&) const = default;
};

}  // namespace vb
