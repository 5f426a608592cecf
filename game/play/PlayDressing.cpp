/*
 * Turns a doll's record, her saved choices and the current step into calls on the doll controller.
 * Items come from the record's list for a slot, where position carries meaning: the first entry is
 * the default and, for eyes and lips, the second is the face after skin care. Empty lists and null
 * entries are passed over, so a thin record dresses the doll only in part.
 */
#include "game/play/PlayDressing.h"

#include "engine/core/Log.h"
#include "game/core/SelectItemData.h"
#include "game/doll/DollController.h"
#include "game/doll/DollDataSO.h"
#include "game/doll/DollReaction.h"
#include "game/doll/ItemWearable.h"
#include "game/doll/ItemWearableSO.h"
#include "game/play/IStep.h"
#include "game/steps/dressup/Catalog.h"

namespace vb {

using Slot = Configs::WEARABLE_SLOT;

void PlayDressing::PutOnDefaults(DollController* doll, const DollDataSO& data) {
    if (!doll) return;
    for (Slot slot : Configs::DEFAULT_SLOT) {
        const auto& list = data.GetListItem(slot);
        if (!list.empty() && list.front()) doll->CreateSlotVisual(list.front(), false, false);
    }
}

void PlayDressing::RestoreChoices(DollController* dress, const DollDataSO& data,
                                  const std::vector<SelectItemData>& saved) {
    // The position in the saved list is the slot number, so entry 3 belongs to the slot whose enum
    // value is 3; reordering the enum would hand saved choices to other slots.
    for (int s = 0; s < static_cast<int>(saved.size()); ++s) {
        const auto& list = data.GetListItem(static_cast<Slot>(s));
        if (list.empty()) continue;
        const SelectItemData choice = saved[s];
        // A padded gap (-1) or an index past the list is no choice: the slot is skipped.
        if (choice.SelectIndex < 0 || choice.SelectIndex >= static_cast<int>(list.size())) {
            // Only an index past the end is logged: with a list of 3 items, a saved 3 is reported
            // and skipped, a saved -1 is skipped silently, and a saved 2 picks the last item.
            if (choice.SelectIndex >= 0)
                Log::Line("GamePlay: saved choice " + std::to_string(choice.SelectIndex) +
                          " of slot " + std::to_string(s) + " lies past its " +
                          std::to_string(list.size()) + " items; the slot is skipped");
            continue;
        }
        if (!dress || !list[choice.SelectIndex]) continue;
        const auto& item = list[choice.SelectIndex];
        dress->CreateSlotVisual(item, false, false);
        // The look the catalog will show for this choice; what was saved stays as it is.
        const int variant = Catalog::ShownVariant(*item, choice.SelectVariable);
        // The variant is applied after the item is created, as it updates the visual in that slot;
        // 0 needs no second call.
        if (variant != 0) dress->UpdateSlotVisual(s, variant);
    }
}

void PlayDressing::CleanUpFace(DollController* doll, const DollDataSO* data) {
    if (!doll || !data) return;
    for (Slot slot : {Slot::EYES, Slot::LIP}) {
        const auto& list = data->GetListItem(slot);
        if (list.empty()) continue;
        // Eyes and lips are judged separately, so one short list leaves only that feature
        // unchanged.
        if (list.size() < 2 || !list[1]) {
            Log::Line(data->ResourcePath() +
                      ": a face list holds one item; the normal face is not put on");
            continue;
        }
        doll->CreateSlotVisual(list[1], false, false);
    }
}

// Each overlay is set either on or off, so one left by the step before goes when this step does
// not show it.
void PlayDressing::ShowOverlays(DollController* doll, const IStep& step) {
    if (!doll) return;
    doll->ToggleDirty(step.IsDirty());
    doll->ToggleFacialHair(step.IsFacialHair());
    doll->ToggleFacialGel(step.IsFacialGel());
    doll->TuckHair(step.IsHairTucked());
}

// Tucked hair is left as it is, unlike in ShowOverlays.
void PlayDressing::ClearOverlays(DollController* doll) {
    if (!doll) return;
    doll->ToggleDirty(false);
    doll->ToggleFacialHair(false);
    doll->ToggleFacialGel(false);
}

void PlayDressing::ShowWornBlush(DollController* doll) {
    const int cheek = DollController::GetWearableSlot(Slot::CHEEK);
    if (ItemWearable* blush = doll ? doll->GetCurrentItem(cheek) : nullptr)
        blush->GetGameObject().SetActive(true);
}

void PlayDressing::PopWornItem(DollController* doll, Slot type) {
    DollReaction* reaction = doll ? doll->GetComponent<DollReaction>() : nullptr;
    ItemWearable* item =
        reaction ? doll->GetCurrentItem(DollController::GetWearableSlot(type)) : nullptr;
    if (item) reaction->PopItem(*item);
}

bool PlayDressing::IsDefaultItem(const DollDataSO* data,
                                 const std::shared_ptr<const ItemWearableSO>& item) {
    if (!data || !item) return false;
    const auto& list = data->GetListItem(item->Type());
    // Compares pointers, not contents: another object holding the same data is not the default.
    return !list.empty() && list.front() == item;
}

}  // namespace vb
