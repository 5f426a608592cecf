#pragma once

#include <memory>
#include <vector>

#include "game/core/Configs.h"

namespace vb {

class DollController;
class DollDataSO;
class IStep;
class ItemWearableSO;
struct SelectItemData;

// How the play dresses the doll in play from her record: her default items, the choices saved
// for her, the normal face once skin care is over, the overlays a step shows, the worn blush
// and the pop of an item put on. Stateless helpers for GamePlay; each does nothing without a
// doll or a record.
struct PlayDressing {
    PlayDressing() = delete;

    // The first item of each default slot's list.
    static void PutOnDefaults(DollController* doll, const DollDataSO& data);
    // The saved choice of each slot, shown in the look the catalog will offer for it.
    static void RestoreChoices(DollController* doll, const DollDataSO& data,
                               const std::vector<SelectItemData>& saved);
    // The second eyes and lips of her lists: the face after skin care.
    static void CleanUpFace(DollController* doll, const DollDataSO* data);
    // The dirt, stubble, gel and tucked hair the step shows.
    static void ShowOverlays(DollController* doll, const IStep& step);
    // None of the skin-care overlays (a completion screen).
    static void ClearOverlays(DollController* doll);
    // A blush put on before the cheek was painted was hidden; it shows now.
    static void ShowWornBlush(DollController* doll);
    // The worn item of that slot pops, when the doll has a reaction.
    static void PopWornItem(DollController* doll, Configs::WEARABLE_SLOT type);
    // Whether the item is the first of its slot's list in her record.
    static bool IsDefaultItem(const DollDataSO* data,
                              const std::shared_ptr<const ItemWearableSO>& item);
};

}  // namespace vb
