/*
 * Holds one program-wide inset, zero until set; negative input is stored as zero.
 */
#include "engine/ui/ScreenInsets.h"

#include <algorithm>

namespace vb {

namespace {
float g_bottom = 0;
}

float ScreenInsets::Bottom() {
    return g_bottom;
}

void ScreenInsets::SetBottom(float pixels) {
    g_bottom = std::max(0.0f, pixels);
}

}  // namespace vb
