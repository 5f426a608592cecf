#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/DeviceServices.h"
#include "engine/math/Vector2.h"

struct SDL_Window;

namespace vb {

// How the desktop services are set up, from the command line and the platform.
struct DesktopDeviceOptions {
    std::string dataDir;           // whose file system the free space is measured on
    std::string galleryDir;        // --gallery-dir: the pictures folder itself; empty: the user's
    int64_t freeMegabytes = -1;    // --free-mb: a pretend free space; -1 asks the file system
    bool headless = false;         // links are only logged
    SDL_Window* window = nullptr;  // its size is the screen size; null: `screenSize`
    Vector2 screenSize{1080, 1920};
    std::string homeDir;  // empty: $HOME; neither: the gallery goes to dataDir/Gallery
};

// What a gallery save did: where the picture went, or why it did not.
struct GallerySaveResult {
    bool saved = false;
    std::filesystem::path path;
    std::string error;
};

// The phone's services on a desktop: vibration becomes a short shake of the view (the runner
// adds ViewShake to what it draws), free space comes from the data folder's file system, the
// gallery is an album folder under the user's Pictures folder, links open in the desktop's
// browser (only market: and https:). The app owns one and installs it as DeviceServices.
class DesktopDeviceServices : public DeviceServices {
public:
    static constexpr float SHAKE_PIXELS = 12;  // reference pixels at the start of a shake

    explicit DesktopDeviceServices(DesktopDeviceOptions options);

    void Vibrate(int milliseconds) override;
    int VibrationCount() const { return _vibrations; }
    // The view's offset in reference pixels now (engine unscaled clock): zero unless shaking.
    Vector2 ViewShake() const;

    // Megabytes free to the user on the data folder's file system; -1 when it cannot be asked.
    int64_t FreeDiskMegabytes() override;

    // True when the scheme is allowed and the link was handed on (or, headless, logged).
    bool OpenUrl(const std::string& url) override;
    static bool IsAllowedUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    bool SaveToGallery(const std::string& imagePath, const std::string& album,
                       const std::string& fileName) override;
    bool SaveToGallery(const RgbaImage& image, const std::string& album,
                       const std::string& fileName) override;
    [[nodiscard]] GallerySaveResult SaveImage(const RgbaImage& image, const std::string& album,
                                              const std::string& fileName);

    // The gallery's root: the override, else XDG_PICTURES_DIR, else ~/Pictures; with no home,
    // the data folder's Gallery (empty when there is no data folder either).
    std::filesystem::path PicturesDir() const;
    // `pattern` with "{0}" replaced by the smallest number from 1 not taken in `folder`.
    static std::string UniqueFileName(const std::filesystem::path& folder,
                                      const std::string& pattern);
    // A single file or folder name: not empty, no slash, not "." or "..".
    static bool IsPlainName(const std::string& name);

    // The window's size in pixels (the phone's screen, on a desktop).
    Vector2 ScreenSize() const;

private:
    DesktopDeviceOptions _options;
    int _vibrations = 0;
    double _shakeStart = -1;
    double _shakeSeconds = 0;
    std::vector<std::string> _openedUrls;
};

}  // namespace vb
