#pragma once

#include <memory>

#include "engine/device/DesktopDeviceServices.h"

namespace vb {

// The phone's services in a browser page: a picture saved to the gallery becomes a download
// of the file (a page has no gallery folder), vibration also asks the browser's vibration
// where it has one, and links open in a new tab. The rest is the desktop's.
class BrowserDeviceServices : public DesktopDeviceServices {
public:
    explicit BrowserDeviceServices(DesktopDeviceOptions options);

    void Vibrate(int milliseconds) override;
    bool SaveToGallery(const RgbaImage& image, const std::string& album,
                       const std::string& fileName) override;

    // The services of the platform this build runs on: these in a browser, else the desktop's.
    static std::unique_ptr<DesktopDeviceServices> ForThisPlatform(DesktopDeviceOptions options);
};

}  // namespace vb
