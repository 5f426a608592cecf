#pragma once

#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "game/ui/Popup.h"

namespace vb {

class RewardButton;
struct Sprite;

// The daily-reward calendar: a row of day buttons and a close button. Carried by the game,
// made and reused by UIManager.
class DailyRewardPopup : public Popup {
public:
    static void DeclareFields(Fields<DailyRewardPopup>& fields);

    void SetUpDailyRewardPopup() {}
    void OnClickClose();

    const std::vector<Ref<RewardButton>>& ListButton() const { return _listButton; }

protected:
    void OnCreated() override;

private:
    std::vector<Ref<RewardButton>> _listButton;
    std::vector<AssetRef<Sprite>> _listRewardItem;
    Ref<Button> _btnClose;
};

}  // namespace vb
