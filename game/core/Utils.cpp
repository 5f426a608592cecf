/*
 * Small helpers that work on their arguments alone, except the vibration, which asks UserData for
 * the player's switch before it reaches the device.
 */
#include "game/core/Utils.h"

#include "engine/device/DeviceServices.h"
#include "engine/render/RenderTexture.h"
#include "game/core/UserData.h"

namespace vb {

std::string Utils::FormatPath(const std::string& input) {
    if (input.empty()) return {};
    std::string out = input;
    if (out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

std::shared_ptr<RenderTexture> Utils::ResizeRenderTexture(std::shared_ptr<RenderTexture> texture,
                                                          int width, int height) {
    if (!texture) return texture;
    texture->Release();
    texture->SetWidth(width);
    texture->SetHeight(height);
    return texture;
}

void Utils::Vibrate() {
    // Instance gives null once the UserData service has been destroyed, so a late call during
    // shutdown does nothing.
    UserData* data = UserData::Instance();
    if (data && data->IsVibrate()) DeviceServices::Current().Vibrate(100);
}

}  // namespace vb
