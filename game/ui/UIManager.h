#pragma once

#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace vb {

// The popup manager and toast shower. Popups and the toast itself arrive with the interface
// work; until then a toast is written to the log so no message is lost.
class UIManager : public Singleton<UIManager> {
public:
    // True while any popup is shown: play input is frozen then.
    static bool IsShowPopup;

    void ShowToast(const std::string& message);
    const std::vector<std::string>& ShownToasts() const { return _shownToasts; }

private:
    std::vector<std::string> _shownToasts;
};

}  // namespace vb
