#include "game/doll/DollController.h"

namespace vb {

GameObject* DollController::Head() const {
    return nullptr;
}
GameObject* DollController::GetSlotParent(int) const {
    return nullptr;
}
int DollController::GetWearableSlot(Configs::WEARABLE_SLOT type) {
    using S = Configs::WEARABLE_SLOT;
    if (type == S::HAND || type == S::HAND_LOWER) return static_cast<int>(S::HAND);
    if (type == S::HAIR || type == S::HAIR_BACK || type == S::HAIR_TANGLE)
        return static_cast<int>(S::HAIR);
    return static_cast<int>(type);
}
void DollController::CreateDollSkin(const AssetRef<Sprite>&, const AssetRef<Sprite>&) {}
void DollController::CreateSlotVisual(const std::shared_ptr<const ItemWearableSO>&, bool, bool) {}
bool DollController::CheckWearingDress() const {
    return false;
}
bool DollController::CheckExistItem(const std::shared_ptr<const ItemWearableSO>&, int) const {
    return false;
}
void DollController::UpdateSlotVisual(int, int) {}
ItemWearable* DollController::GetCurrentItem(int) const {
    return nullptr;
}
void DollController::ToggleDirty(bool) {}
void DollController::ToggleFacialHair(bool) {}
void DollController::ToggleFacialGel(bool) {}
void DollController::LockDoll(bool) {}
void DollController::ShowDollRandom() {}
void DollController::SetDollOffset() {}
void DollController::InitScore(int) {}
void DollController::ShowBlinkEffect(Vector3) {}

}  // namespace vb
