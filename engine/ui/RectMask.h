#pragma once

#include "engine/core/Component.h"

namespace vb {

// Clips everything below its element to the element's rectangle (its bounding box on the
// target), for drawing and for pointer hits: the viewport of a scroll view. Owned by its
// GameObject.
class RectMask final : public Component {};

}  // namespace vb
