#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace vb {

class RectTransform;

enum class FitMode { UNCONSTRAINED, PREFERRED_SIZE };

// Sizes its element to what its content asks for on the chosen axes (a background around a
// layout group with a text inside, a scroll content around its grid), during the layout pass.
// Owned by its GameObject.
class ContentSizeFitter final : public Component {
public:
    FitMode HorizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode mode) { _horizontal = mode; }
    FitMode VerticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode mode) { _vertical = mode; }

    // Layout pass: the width first (unconstrained), then the height at that width.
    void Fit(RectTransform& rect, const UiRect& parentRect);

private:
    FitMode _horizontal = FitMode::UNCONSTRAINED;
    FitMode _vertical = FitMode::UNCONSTRAINED;
};

}  // namespace vb
