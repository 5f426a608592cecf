#include "engine/app/ScreenshotWriter.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Threads.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/AtomicFile.h"

namespace vb {

ScreenshotWriter::ScreenshotWriter(size_t inFlight) : _inFlight(std::max<size_t>(1, inFlight)) {}

ScreenshotWriter::~ScreenshotWriter() {
    (void)Finish();
}

void ScreenshotWriter::TakeOldest() {
    if (!_writes.front().get()) _failed = true;
    _writes.pop_front();
}

void ScreenshotWriter::MakeRoom() {
    while (_writes.size() >= _inFlight) TakeOldest();
}

void ScreenshotWriter::Write(std::filesystem::path file, RgbaImage image) {
    MakeRoom();
    // Encoding takes longer than a frame: it runs beside the next ones.
    // Without threads it is made when taken.
    constexpr auto launch = Threads::Available() ? std::launch::async : std::launch::deferred;
    _writes.push_back(
        std::async(launch, [file = std::move(file), image = std::move(image)]() mutable {
            // The task keeps its captures until the result is taken: let the pixels go now.
            RgbaImage pixels = std::move(image);
            std::vector<unsigned char> png = ImageCodec::EncodePng(pixels);
            pixels = RgbaImage();
            if (png.empty()) return false;
            std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
            bool ok = AtomicFile::Write(file, bytes);
            if (ok) Log::Report("screenshot " + file.filename().string());
            return ok;
        }));
}

bool ScreenshotWriter::Finish() {
    while (!_writes.empty()) TakeOldest();
    bool ok = !_failed;
    _failed = false;
    return ok;
}

}  // namespace vb
