/*
 * Measures how far two RGBA pictures are apart, pixel by pixel, as numbers and as a picture to
 * look at. Compare and Picture both turn away unequal sizes first, then judge each pixel by its
 * worst channel against the same tolerance. Matches applies only the pixel share, because the
 * channel limit was already spent when Compare counted; give both the same tolerance.
 */
#include "tests/support/PictureDiff.h"

#include <algorithm>
#include <cstdlib>

namespace vb::test {

namespace {
// The buffer lengths are checked too, so the pixel loops can't read past a buffer shorter than its
// width and height claim.
bool SameSize(const RgbaImage& a, const RgbaImage& b) {
    return a.width == b.width && a.height == b.height &&
           a.pixels.size() == static_cast<size_t>(a.width) * a.height * 4 &&
           b.pixels.size() == a.pixels.size();
}

int WorstChannel(const uint8_t* a, const uint8_t* b) {
    int worst = 0;
    for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(a[c]) - int(b[c])));
    return worst;
}

// Starts at 128, above the brightest grey Picture draws (127), and stays at 255 from a difference
// of 64 on.
uint8_t Brighter(int difference) {
    return static_cast<uint8_t>(std::min(255, 128 + difference * 2));
}
}  // namespace

bool PictureDiff::Result::Matches(const Tolerance& tolerance) const {
    // With 200 pixels and a share of 0.01, two may differ and a third fails.
    return sameSize && static_cast<double>(differing) <= tolerance.pixelShare * total;
}

PictureDiff::Result PictureDiff::Compare(const RgbaImage& reference, const RgbaImage& actual,
                                         const Tolerance& tolerance) {
    Result result;
    if (!SameSize(reference, actual)) return result;
    result.sameSize = true;
    result.total = static_cast<long>(reference.width) * reference.height;
    // Left and top start beyond the last pixel, so the first differing pixel always replaces them.
    result.left = reference.width;
    result.top = reference.height;
    for (int y = 0; y < reference.height; ++y) {
        for (int x = 0; x < reference.width; ++x) {
            const int worst = WorstChannel(reference.At(x, y), actual.At(x, y));
            result.worst = std::max(result.worst, worst);
            if (worst > 0) ++result.touched;
            if (worst <= tolerance.channel) continue;
            ++result.differing;
            result.left = std::min(result.left, x);
            result.top = std::min(result.top, y);
            result.right = std::max(result.right, x);
            result.bottom = std::max(result.bottom, y);
        }
    }
    if (result.differing == 0) result.left = result.top = 0;
    return result;
}

std::optional<RgbaImage> PictureDiff::Picture(const RgbaImage& reference, const RgbaImage& actual,
                                              const Tolerance& tolerance) {
    if (!SameSize(reference, actual)) return std::nullopt;
    RgbaImage out(reference.width, reference.height);
    for (int y = 0; y < reference.height; ++y) {
        for (int x = 0; x < reference.width; ++x) {
            const uint8_t* was = reference.At(x, y);
            const int worst = WorstChannel(was, actual.At(x, y));
            uint8_t* p = out.At(x, y);
            // The sum is at most 765, so grey runs from 64 to 127.
            const auto grey = static_cast<uint8_t>(64 + (was[0] + was[1] + was[2]) / 12);
            p[0] = p[1] = p[2] = grey;
            p[3] = 255;
            if (worst > tolerance.channel) {
                p[0] = Brighter(worst);
                p[1] = p[2] = 0;
            } else if (worst > 0) {
                p[0] = p[1] = 0;
                p[2] = Brighter(worst);
            }
        }
    }
    return out;
}

}  // namespace vb::test
