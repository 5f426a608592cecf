#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <future>

#include "engine/render/RgbaImage.h"

namespace vb {

// Writes screenshots as PNG files beside the frames that follow, a bounded number at a time:
// each one in flight holds a whole screen of pixels and its encoder's output (about 11 MB at
// 1080x1920), so screenshots taken back to back wait for room instead of piling up. Written in
// the order they were given; each logs "screenshot NAME.png" once on disk. Owned by the runner.
class ScreenshotWriter {
public:
    explicit ScreenshotWriter(size_t inFlight = 1);
    ~ScreenshotWriter();
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    // Waits until fewer than the bound are in flight; call before reading the screen, so the new
    // pixels are never held beside those of the writes it waited for.
    void MakeRoom();
    // Starts writing `image` to `file` (made room for first if need be).
    void Write(std::filesystem::path file, RgbaImage image);
    // Waits for every write; false when one failed since the last call.
    bool Finish();
    // A finished write failed since the last Finish.
    bool Failed() const { return _failed; }
    size_t InFlight() const { return _writes.size(); }

private:
    void TakeOldest();

    size_t _inFlight;
    std::deque<std::future<bool>> _writes;
    bool _failed = false;
};

}  // namespace vb
