#pragma once

#include <optional>

#include "engine/render/RgbaImage.h"

namespace vb::test {

// Compares a screenshot with its reference picture the way golden-image tests do: a pixel
// differs when one of its channels is further off than the channel tolerance, and the pictures
// match when no more than a small share of the pixels differ (edges may shift by a shade on
// another software renderer, a changed screen moves far more). Stateless.
class PictureDiff {
public:
    struct Tolerance {
        int channel = 8;           // the largest channel difference a matching pixel may have
        double pixelShare = 2e-4;  // the share of pixels that may differ by more than that
    };

    struct Result {
        bool sameSize = false;
        long differing = 0;  // pixels over the channel tolerance
        long touched = 0;    // pixels with any difference at all
        long total = 0;
        int worst = 0;  // the largest channel difference anywhere
        // The box around the differing pixels (empty when none differ).
        int left = 0, top = 0, right = -1, bottom = -1;

        [[nodiscard]] bool Matches(const Tolerance& tolerance) const;
    };

    [[nodiscard]] static Result Compare(const RgbaImage& reference, const RgbaImage& actual,
                                        const Tolerance& tolerance);
    // The reference faded to grey, with pixels over the tolerance in red and pixels within it
    // in blue, both brighter the larger the difference. No value when the sizes differ.
    [[nodiscard]] static std::optional<RgbaImage> Picture(const RgbaImage& reference,
                                                          const RgbaImage& actual,
                                                          const Tolerance& tolerance);
};

}  // namespace vb::test
