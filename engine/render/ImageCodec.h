#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/RgbaImage.h"

namespace vb {

// Encodes and decodes RGBA pixels as JPEG (photos) and PNG (screenshots). Stateless; failures
// log one line and give an empty result.
class ImageCodec {
public:
    // Baseline JPEG with 4:2:0 chroma subsampling; alpha is dropped. `quality` 1 to 100.
    [[nodiscard]] static std::vector<uint8_t> EncodeJpeg(const RgbaImage& image, int quality);
    [[nodiscard]] static std::optional<RgbaImage> DecodeJpeg(const std::vector<uint8_t>& bytes);
    // Decodes at the smallest of the decoder's own scales (1/8 to 1) that still covers
    // `minWidth` x `minHeight`: a thumbnail for a fraction of a full decode. Pictures larger
    // than MAX_SIDE on a side are refused.
    [[nodiscard]] static std::optional<RgbaImage> DecodeJpegCovering(
        const std::vector<uint8_t>& bytes, int minWidth, int minHeight);
    static constexpr int MAX_SIDE = 8192;

    [[nodiscard]] static std::vector<uint8_t> EncodePng(const RgbaImage& image);
    [[nodiscard]] static std::optional<RgbaImage> DecodePng(const std::vector<uint8_t>& bytes);
};

}  // namespace vb
