#pragma once

#include <functional>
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
    void ShowSettingPopup();
    void ShowWarningPopup();
    void ShowRatingPopup();
    void ShowAlbumPopup();
    void ShowDailyRewardPopup();
    void ShowConfirmPopup(const std::string& text, std::function<void()> accept,
                          std::function<void()> decline, const std::string& textConfirm = "YES",
                          const std::string& textDecline = "NO");
    void ShowLoading(std::function<void()> callBack);
    void ShowManualLoading(bool isShow);
    void UpdatePercent(float percent);
    const std::vector<std::string>& ShownToasts() const { return _shownToasts; }

private:
    std::vector<std::string> _shownToasts;
};

}  // namespace vb
