#pragma once

#include <vector>

namespace vb {

// One saved dress-up choice: the item's index in the doll's list for the slot, and its colour
// variant. An index outside the slot's list (-1 for a padded gap) means no choice.
struct SelectItemData {
    int SelectIndex = 0;
    int SelectVariable = 0;

    bool operator==(const SelectItemData&) const = default;
};

// The play file's top level: the saved choices, entry s for wearable slot s.
struct PlayData {
    std::vector<SelectItemData> Data;
};

}  // namespace vb
