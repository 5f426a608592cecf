/*
 * A single process-wide flag without counting: the last SetCaptured call decides.
 */
#include "engine/core/InputCapture.h"

namespace vb {

namespace {
bool captured = false;
}  // namespace

bool InputCapture::IsCaptured() {
    return captured;
}

void InputCapture::SetCaptured(bool isCaptured) {
    captured = isCaptured;
}

}  // namespace vb
