#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace vb {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = Mathf::Clamp01(match);
}

float CanvasScaler::ScaleFactor(Vector2 screenSize) const {
    if (_mode == ScaleMode::CONSTANT_PIXEL_SIZE) return _constantScale;
    if (screenSize.x <= 0 || screenSize.y <= 0 || _referenceResolution.x <= 0 ||
        _referenceResolution.y <= 0)
        return 1;
    // Blending in log space makes a screen twice as wide and half as tall come out at 1.
    float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, _match));
}

}  // namespace vb
