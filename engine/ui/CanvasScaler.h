#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace vb {

enum class ScaleMode { CONSTANT_PIXEL_SIZE, SCALE_WITH_SCREEN_SIZE };

// How many target pixels one canvas unit covers for its screen-space or camera canvas. With
// SCALE_WITH_SCREEN_SIZE the canvas is laid out at the reference resolution and scaled to the
// screen, matching its width (0), its height (1) or a blend between them (in log space), so a
// layout made for 1080 x 1920 stays right on taller and wider screens. Owned by the canvas's
// GameObject.
class CanvasScaler final : public Component {
public:
    ScaleMode Mode() const { return _mode; }
    void SetMode(ScaleMode mode) { _mode = mode; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    // CONSTANT_PIXEL_SIZE: target pixels per canvas unit.
    float ConstantScaleFactor() const { return _constantScale; }
    void SetConstantScaleFactor(float scale) { _constantScale = scale > 0 ? scale : 1; }

    // Target pixels per canvas unit on a target of this size.
    float ScaleFactor(Vector2 screenSize) const;

private:
    ScaleMode _mode = ScaleMode::SCALE_WITH_SCREEN_SIZE;
    Vector2 _referenceResolution{1080, 1920};
    float _match = 0;
    float _constantScale = 1;
};

}  // namespace vb
