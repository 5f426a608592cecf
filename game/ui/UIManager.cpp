#include "game/ui/UIManager.h"

#include "engine/core/Log.h"

namespace vb {

bool UIManager::IsShowPopup = false;

void UIManager::ShowToast(const std::string& message) {
    _shownToasts.push_back(message);
    Log::Line("Toast: " + message);
}

}  // namespace vb
