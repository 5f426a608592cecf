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
    // The highest photo number: far more photos than a player takes, and the counter after it
    // still fits an int. A larger stored counter is read as this.
    static constexpr int MAX_NUMBER = 999'999'999;

    static std::string Folder();
    static std::string PathOf(int number);
    // Encodes the picture as the next photo and counts it once the file is written; false
    // (logged, counter unchanged) when it cannot be encoded or written, or no number is left.
    [[nodiscard]] static bool Save(const RgbaImage& image);
    // The number the next photo takes: the counter, or past the last photo in the folder when
    // that is higher (a counter lost or put back never makes a photo replace another); -1 when
    // none is left.
    static int NextNumber();
    // The numbers of the photo files in the folder, ascending: one listing, whatever the
    // counter says.
    static std::vector<int> Available();
    // The photo number a file name stands for (as PathOf writes it), or -1.
    static int NumberOf(const std::string& fileName);
    // The bytes of a regular photo file of bounded size; no value (logged) otherwise.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> Read(int number);
};

}  // namespace vb
