#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RgbaImage.h"

namespace vb {

// The photos in the private data folder: CaptureImage/CameraCapture_{N}.jpg, numbered from 0
// by the photo counter, written whole or not at all, never overwritten or deleted by the game.
// Written by the photo step, read by the album. Stateless.
class PhotoFiles {
public:
    static constexpr int WIDTH = 720;
    static constexpr int HEIGHT = 980;
    static constexpr int QUALITY = 75;
    // A photo file larger than this is not read.
    static constexpr uintmax_t MAX_BYTES = 16u * 1024u * 1024u;

    static std::string Folder();
    static std::string PathOf(int number);
    // Encodes the picture as photo number TotalScreenShot and counts it once the file is
    // written; false (logged, counter unchanged) when it cannot be encoded or written.
    [[nodiscard]] static bool Save(const RgbaImage& image);
    // The numbers below TotalScreenShot whose file is there, ascending.
    static std::vector<int> Available();
    // The bytes of a regular photo file of bounded size; no value (logged) otherwise.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> Read(int number);
};

}  // namespace vb
