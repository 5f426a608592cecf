#include "game/play/GamePlay.h"

#include "game/doll/DollDataSO.h"

namespace vb {

void GamePlay::GenerateDoll() {}
void GamePlay::CompleteStep(bool) {}
void GamePlay::OnClickNavigate(int) {}
void GamePlay::CheckNavigateButton() {}
bool GamePlay::CheckDefaultItem(const std::shared_ptr<const ItemWearableSO>& item) const {
    if (!_currentDollData || !item) return false;
    const auto& list = _currentDollData->GetListItem(item->Type());
    return !list.empty() && list.front() == item;
}
void GamePlay::CheckSelectVariable(const std::shared_ptr<const ItemWearableSO>&, int) {}
void GamePlay::MarkCompleteDoll() {
    _isCompleteDoll = true;
}
void GamePlay::SetUpScreenShotBg() {}
void GamePlay::OnClickSetting() {}
void GamePlay::OnClickHome() {}
DollController* GamePlay::CurrentDoll() const {
    return nullptr;
}

}  // namespace vb
