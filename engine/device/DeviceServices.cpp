/*
 * Keeps the one current services object in a function-local static, built as the recording default
 * on first use.
 */
#include "engine/device/DeviceServices.h"

namespace vb {

namespace {
std::unique_ptr<DeviceServices>& Installed() {
    static std::unique_ptr<DeviceServices> services = std::make_unique<RecordingDeviceServices>();
    return services;
}
}  // namespace

DeviceServices& DeviceServices::Current() {
    return *Installed();
}

void DeviceServices::Install(std::unique_ptr<DeviceServices> services) {
    // Null is ignored, so Current has an object to return; a replacement destroys the previous
    // one, ending references to it.
    if (services) Installed() = std::move(services);
}

}  // namespace vb
