/*
 * Keeps photos as numbered JPEG files, where the file name alone carries the number. Save takes
 * its number from NextNumber, which weighs the stored counter against the numbers Available parses
 * out of the folder, then encodes, writes and moves the counter on, in that order. Read works from
 * a number alone and never consults the counter.
 */
#include "game/steps/finale/PhotoFiles.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/AppPaths.h"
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

namespace {
constexpr std::string_view PREFIX = "CameraCapture_";
constexpr std::string_view SUFFIX = ".jpg";
}  // namespace

int PhotoFiles::NumberOf(const std::string& fileName) {
    const std::string_view name(fileName);
    if (!name.starts_with(PREFIX) || !name.ends_with(SUFFIX)) return -1;
    // The suffix cannot overlap the prefix, so the length never goes below zero:
    // "CameraCapture_12.jpg" has 20 characters, and 20 - 14 - 4 leaves the two digits "12".
    const std::string_view digits =
        name.substr(PREFIX.size(), name.size() - PREFIX.size() - SUFFIX.size());
    // Only the names PathOf writes: decimal, no sign, no leading zero, within the numbers.
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return -1;
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        number = number * 10 + (c - '0');
    }
    return number <= MAX_NUMBER ? number : -1;
}

std::vector<int> PhotoFiles::Available() {
    std::vector<int> found;
    std::error_code error;
    // The error_code overloads report failure instead of throwing, so a folder that does not exist
    // yet gives an empty list.
    for (fs::directory_iterator it(Folder(), error), end; !error && it != end;
         it.increment(error)) {
        const int number = NumberOf(it->path().filename().string());
        if (number >= 0) found.push_back(number);
    }
    // Directory order is unspecified, and NextNumber takes the last entry as the highest.
    std::sort(found.begin(), found.end());
    return found;
}

int PhotoFiles::NextNumber() {
    const int counter = std::clamp(UserData::TotalScreenShot(), 0, MAX_NUMBER);
    const std::vector<int> taken = Available();
    // Gaps are not refilled: with photos 0, 1 and 7 and a counter of 3, this is 8, and 8 is used.
    const int afterLast = taken.empty() ? 0 : taken.back() + 1;
    if (afterLast > counter)
        Log::Line("PhotoFiles: the photo counter " + std::to_string(counter) +
                  " is behind the photos in the folder; the next photo is number " +
                  std::to_string(afterLast));
    const int number = std::max(counter, afterLast);
    // A file where the number points (not a photo the listing knows) is never replaced.
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as taken, and so does a path
    // whose status cannot be determined.
    if (number > MAX_NUMBER ||
        fs::symlink_status(PathOf(number), error).type() != fs::file_type::not_found)
        return -1;
    return number;
}

bool PhotoFiles::Save(const RgbaImage& image) {
    const int number = NextNumber();
    if (number < 0) {
        Log::Line(Folder() + ": no photo number is free; the photo is not saved");
        return false;
    }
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
    // Counted only after the write: if the game stops in between, the counter lags and NextNumber
    // steps past the new file.
    UserData::SetTotalScreenShot(number + 1);
    return true;
}

std::optional<std::vector<uint8_t>> PhotoFiles::Read(int number) {
    const fs::path path = PathOf(number);
    std::error_code error;
    // A symbolic link is judged as a link, not by its target, so it is refused as well.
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
