#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RgbaImage.h"

namespace vb {

// The phone's own services the game asks for: vibration, free disk space, opening a link and
// saving a picture to the photo gallery. The platform installs its implementation; tests and
// headless runs keep the recording default.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    virtual void Vibrate(int milliseconds) = 0;
    // Free space on the data volume, in megabytes.
    virtual int64_t FreeDiskMegabytes() = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
    // Copies an image file into a named album of the gallery under a file name.
    virtual bool SaveToGallery(const std::string& imagePath, const std::string& album,
                               const std::string& fileName) = 0;
    // Encodes pixels (PNG or JPEG, by the file name's ending) into a named album of the
    // gallery; a "{0}" in the file name becomes a number that makes it unique in the album.
    virtual bool SaveToGallery(const RgbaImage& image, const std::string& album,
                               const std::string& fileName) = 0;

    static DeviceServices& Current();
    static void Install(std::unique_ptr<DeviceServices> services);
};

// The default services: remembers each request, so tests and scripted runs can see them.
class RecordingDeviceServices : public DeviceServices {
public:
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    int64_t FreeDiskMegabytes() override { return freeMegabytes; }
    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
    bool SaveToGallery(const std::string& imagePath, const std::string& album,
                       const std::string& fileName) override {
        gallerySaves.push_back(imagePath + " -> " + album + "/" + fileName);
        return true;
    }
    bool SaveToGallery(const RgbaImage& image, const std::string& album,
                       const std::string& fileName) override {
        gallerySaves.push_back("image " + std::to_string(image.width) + "x" +
                               std::to_string(image.height) + " -> " + album + "/" + fileName);
        return true;
    }

    std::vector<int> vibrations;
    std::vector<std::string> openedUrls;
    std::vector<std::string> gallerySaves;
    int64_t freeMegabytes = 4096;
};

}  // namespace vb
