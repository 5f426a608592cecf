#pragma once

#include <memory>

#include "game/core/Singleton.h"

namespace vb {

class DollController;
class DollDataSO;
class ItemWearableSO;

// The play controller: loads a doll, dresses her and walks her step sequence. A minimal
// version: the play work completes it with these operations.
class GamePlay : public Singleton<GamePlay> {
public:
    void GenerateDoll();
    void CompleteStep(bool isUtils);
    void OnClickNavigate(int direction);
    void CheckNavigateButton();
    bool CheckDefaultItem(const std::shared_ptr<const ItemWearableSO>& item) const;
    void CheckSelectVariable(const std::shared_ptr<const ItemWearableSO>& data, int index);
    void MarkCompleteDoll();
    void SetUpScreenShotBg();
    void OnClickSetting();
    void OnClickHome();

    DollController* CurrentDoll() const;
    const std::shared_ptr<const DollDataSO>& CurrentDollData() const { return _currentDollData; }
    bool IsPainCheek() const { return _isPaintCheek; }
    bool IsCompleteDoll() const { return _isCompleteDoll; }

private:
    std::shared_ptr<const DollDataSO> _currentDollData;
    bool _isPaintCheek = false;
    bool _isCompleteDoll = false;
};

}  // namespace vb
