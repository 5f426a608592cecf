#pragma once

#include <string>
#include <vector>

#include "game/core/Configs.h"

namespace vb {

// How much the wardrobe offers: per wearable slot, the items a doll's catalog shows (the fewest
// any of the eight play dolls shows) and how many of them wait behind the rewarded ad, and the
// backgrounds of the photo. Read from the content root, for the content check's summary.
class CatalogCounts {
public:
    struct SlotCount {
        Configs::WEARABLE_SLOT slot;
        std::string name;
        int items = 0;
        int rewarded = 0;
    };

    static constexpr int DOLL_COUNT = 8;

    static CatalogCounts Read();

    const std::vector<SlotCount>& Slots() const { return _slots; }
    int Backgrounds() const { return _backgrounds; }
    // One line: "catalog: CHEEK 8 (2 by ad), ... backgrounds 16".
    std::string Line() const;

private:
    std::vector<SlotCount> _slots;
    int _backgrounds = 0;
};

}  // namespace vb
