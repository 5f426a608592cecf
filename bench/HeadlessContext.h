#pragma once

#include "engine/platform/SdlContext.h"

namespace vb::bench {

// The one offscreen 1080 x 1920 renderer the benchmarks of this process share: SDL starts once.
// Empty when no renderer could be made (the reason is printed once).
SdlContext* HeadlessContext();

}  // namespace vb::bench
