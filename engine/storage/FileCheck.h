#pragma once

#include <cstddef>
#include <string>

namespace vb {

// A look before a file is handed to a library that opens it itself (images, sounds, fonts):
// a FIFO would block it for ever and a device or a huge file would be read without end.
// Stateless.
class FileCheck {
public:
    // False (logged) when `path` is something other than a regular file or holds more than
    // `maxBytes`. True when it cannot be looked at here, so that a packaged asset still reaches
    // the library, which then says what is wrong.
    [[nodiscard]] static bool MayRead(const std::string& path, std::size_t maxBytes);

    // Caps for what the content may hold: far above any file of ours.
    static constexpr std::size_t MAX_CONTENT_FILE = 16u << 20;
    static constexpr std::size_t MAX_MEDIA_FILE = 64u << 20;
};

}  // namespace vb
