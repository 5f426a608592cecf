/*
 * Counts what the catalog offers by loading the doll records and keeping, slot by slot, the
 * numbers of the doll that offers the fewest items. Read fills the counts and Line turns them into
 * text with a total. A record that fails to load is left out of the comparison instead of counting
 * as zero.
 */
#include "game/tools/CatalogCounts.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "game/doll/DollDataSO.h"
#include "game/doll/ItemWearableSO.h"
#include "game/play/GamePlay.h"
#include "game/steps/dressup/SelectBg.h"

namespace vb {

namespace {
using Slot = Configs::WEARABLE_SLOT;
// This order is also the order of Slots() and of the printed line.
constexpr std::pair<Slot, const char*> SLOTS[] = {
    {Slot::CHEEK, "CHEEK"},
    {Slot::EYES, "EYES"},
    {Slot::EYE_BROW, "EYE_BROW"},
    {Slot::LIP, "LIP"},
    {Slot::HAIR, "HAIR"},
    {Slot::BODY_UPPER, "BODY_UPPER"},
    {Slot::BODY_LOWER, "BODY_LOWER"},
    {Slot::LEG, "LEG"},
    {Slot::SHOE, "SHOE"},
    {Slot::HEAD_FACE, "HEAD_FACE"},
    {Slot::EARS, "EARS"},
    {Slot::NECK, "NECK"},
    {Slot::FACIAL, "FACIAL"},
    {Slot::HAND, "HAND"},
};
}  // namespace

CatalogCounts CatalogCounts::Read() {
    CatalogCounts counts;
    std::vector<std::shared_ptr<const DollDataSO>> dolls;
    for (int k = 0; k < DOLL_COUNT; ++k)
        if (auto doll =
                Resources::Load<DollDataSO>("DollConfig/GamePlay/Doll_" + std::to_string(k)))
            dolls.push_back(std::move(doll));
    for (const auto& [slot, name] : SLOTS) {
        // INT_MAX lets the first doll's count replace it.
        SlotCount count{slot, name, INT_MAX, 0};
        for (const auto& doll : dolls) {
            const auto& list = doll->GetListItem(slot);
            // The leading entries of a list are the doll's own looks, never offered.
            const int discard =
                std::min<int>(GamePlay::DiscardOf(slot), static_cast<int>(list.size()));
            int rewarded = 0;
            for (size_t i = static_cast<size_t>(discard); i < list.size(); ++i)
                if (list[i] && list[i]->IsReward()) ++rewarded;
            // With 9 entries and a discard of 1 this gives 8; a list shorter than its discard
            // gives 0, never a negative number.
            const int items = static_cast<int>(list.size()) - discard;
            // Both numbers are replaced together, so they describe the same doll; on a tie the
            // earlier doll stays.
            if (items < count.items) count = {slot, name, items, rewarded};
        }
        // With no doll loaded INT_MAX would still stand here and spoil the total.
        if (dolls.empty()) count.items = 0;
        counts._slots.push_back(count);
    }
    counts._backgrounds =
        static_cast<int>(Resources::LoadAll<Sprite>(SelectBg::BACKGROUND_FOLDER).size());
    return counts;
}

std::string CatalogCounts::Line() const {
    std::string line = "catalog:";
    int total = 0;
    for (const SlotCount& s : _slots) {
        line += " " + s.name + " " + std::to_string(s.items) + " (" + std::to_string(s.rewarded) +
                " by ad),";
        total += s.items;
    }
    return line + " items " + std::to_string(total) + ", backgrounds " +
           std::to_string(_backgrounds);
}

}  // namespace vb
