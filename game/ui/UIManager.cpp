#include "game/ui/UIManager.h"

#include "engine/core/Log.h"

namespace vb {

bool UIManager::IsShowPopup = false;

void UIManager::ShowToast(const std::string& message) {
    _shownToasts.push_back(message);
    Log::Line("Toast: " + message);
}

void UIManager::ShowSettingPopup() {}
void UIManager::ShowWarningPopup() {}
void UIManager::ShowRatingPopup() {}
void UIManager::ShowAlbumPopup() {}
void UIManager::ShowDailyRewardPopup() {}
void UIManager::ShowConfirmPopup(const std::string&, std::function<void()>, std::function<void()>,
                                 const std::string&, const std::string&) {}
void UIManager::ShowLoading(std::function<void()> callBack) {
    if (callBack) callBack();
}
void UIManager::ShowManualLoading(bool) {}
void UIManager::UpdatePercent(float) {}

}  // namespace vb
