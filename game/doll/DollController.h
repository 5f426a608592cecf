#pragma once

#include <memory>

#include "engine/content/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/core/Configs.h"

namespace vb {

class ItemWearable;
class ItemWearableSO;

// The doll on screen: body and head, one parent per wearable slot with its worn item, the
// dressing rules between slots, the care overlays, the sparkle and the check-out score.
// A minimal version: the doll work completes it with these operations.
class DollController : public Component {
public:
    GameObject* Head() const;
    GameObject* GetSlotParent(int index) const;
    static int GetWearableSlot(Configs::WEARABLE_SLOT type);
    void CreateDollSkin(const AssetRef<Sprite>& head, const AssetRef<Sprite>& body);
    void CreateSlotVisual(const std::shared_ptr<const ItemWearableSO>& data, bool isLock,
                          bool isClick);
    bool CheckWearingDress() const;
    bool CheckExistItem(const std::shared_ptr<const ItemWearableSO>& data, int targetIndex) const;
    void UpdateSlotVisual(int targetIndex, int variable);
    ItemWearable* GetCurrentItem(int index) const;
    void ToggleDirty(bool isEnable);
    void ToggleFacialHair(bool isEnable);
    void ToggleFacialGel(bool isEnable);
    void LockDoll(bool isLock);
    void ShowDollRandom();
    void SetDollOffset();
    void InitScore(int score);
    void ShowBlinkEffect(Vector3 pos);
};

}  // namespace vb
