#include "game/steps/finale/PhotoFiles.h"

#include <filesystem>
#include <string_view>

#include "engine/app/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/AtomicFile.h"
#include "game/core/UserData.h"

namespace vb {

namespace fs = std::filesystem;

std::string PhotoFiles::Folder() {
    return AppPaths::DataDir() + "/CaptureImage";
}

std::string PhotoFiles::PathOf(int number) {
    return Folder() + "/CameraCapture_" + std::to_string(number) + ".jpg";
}

bool PhotoFiles::Save(const RgbaImage& image) {
    const int number = UserData::TotalScreenShot();
    const std::string path = PathOf(number);
    const std::vector<uint8_t> bytes = ImageCodec::EncodeJpeg(image, QUALITY);
    if (bytes.empty()) {
        Log::Line(path + ": the photo cannot be encoded; no photo is counted");
        return false;
    }
    Log::Info("====== Save file to " + path);
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!AtomicFile::Write(path, view)) {
        Log::Line(path + ": the photo cannot be written; no photo is counted");
        return false;
    }
    UserData::SetTotalScreenShot(number + 1);
    return true;
}

std::vector<int> PhotoFiles::Available() {
    std::vector<int> found;
    const int total = UserData::TotalScreenShot();
    std::error_code error;
    for (int i = 0; i < total; ++i)
        if (fs::exists(PathOf(i), error)) found.push_back(i);
    return found;
}

std::optional<std::vector<uint8_t>> PhotoFiles::Read(int number) {
    const fs::path path = PathOf(number);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error || !fs::is_regular_file(status)) {
        Log::Line(path.string() + ": not a regular photo file; not shown");
        return std::nullopt;
    }
    const uintmax_t size = fs::file_size(path, error);
    if (error || size > MAX_BYTES) {
        Log::Line(path.string() + ": larger than a photo can be; not shown");
        return std::nullopt;
    }
    std::optional<std::string> text = AtomicFile::Read(path);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

}  // namespace vb
