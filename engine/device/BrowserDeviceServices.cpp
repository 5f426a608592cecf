/*
 * Turns a gallery save into a browser download on top of the desktop services. SaveImage checks,
 * encodes and writes the picture into an in-memory folder, script in the page copies it out, and
 * the file is then deleted. Without Emscripten the script helpers are empty and ForThisPlatform
 * picks the plain desktop services.
 */
#include "engine/device/BrowserDeviceServices.h"

#include <filesystem>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/Log.h"

namespace vb {

namespace {
// Pictures for the download are made here, in memory, and removed once handed over.
constexpr const char* DOWNLOAD_FOLDER = "/tmp/Download";

#ifdef __EMSCRIPTEN__
// The bytes are copied into a Blob before this returns, so the caller may delete the file at once.
// SaveImage accepts only .png, .jpg and .jpeg, so whatever is not .png here is JPEG.
EM_JS(void, OfferDownload, (const char* path, const char* name), {
    var file = UTF8ToString(path);
    var bytes = FS.readFile(file);
    var type = file.slice(-4).toLowerCase() == '.png' ? 'image/png' : 'image/jpeg';
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {
        type:
            type
    }));
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(
        function() { URL.revokeObjectURL(link.href); }, 10000);
});

EM_JS(void, AskVibration, (int milliseconds), {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
});
#else
void OfferDownload(const char*, const char*) {}
void AskVibration(int) {}
#endif

DesktopDeviceOptions InMemoryGallery(DesktopDeviceOptions options) {
    options.galleryDir = DOWNLOAD_FOLDER;
    return options;
}
}  // namespace

BrowserDeviceServices::BrowserDeviceServices(DesktopDeviceOptions options)
    : DesktopDeviceServices(InMemoryGallery(std::move(options))) {}

void BrowserDeviceServices::Vibrate(int milliseconds) {
    DesktopDeviceServices::Vibrate(milliseconds);
    AskVibration(milliseconds);
}

// The base overload that takes a file path ends in a virtual call to this one, so both ways of
// saving become downloads.
bool BrowserDeviceServices::SaveToGallery(const RgbaImage& image, const std::string& album,
                                          const std::string& fileName) {
    GallerySaveResult result = SaveImage(image, album, fileName);
    if (!result.saved) return false;
    OfferDownload(result.path.c_str(), result.path.filename().c_str());
    Log::Line("BrowserDeviceServices: offered " + result.path.filename().string() +
              " as a download");
    std::error_code ec;
    // A failed delete is ignored: the picture has already been handed over.
    std::filesystem::remove(result.path, ec);
    return true;
}

std::unique_ptr<DesktopDeviceServices> BrowserDeviceServices::ForThisPlatform(
    DesktopDeviceOptions options) {
#ifdef __EMSCRIPTEN__
    return std::make_unique<BrowserDeviceServices>(std::move(options));
#else
    return std::make_unique<DesktopDeviceServices>(std::move(options));
#endif
}

}  // namespace vb
