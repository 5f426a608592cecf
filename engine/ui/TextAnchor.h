#pragma once

#include "engine/math/Vector2.h"

namespace vb {

// Where text (or a block of laid-out children) sits inside its rectangle.
enum class TextAnchor {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT
};

// The anchor as fractions of the free space: x 0 left to 1 right, y 0 bottom to 1 top.
constexpr Vector2 AnchorFraction(TextAnchor anchor) {
    int i = static_cast<int>(anchor);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

}  // namespace vb
