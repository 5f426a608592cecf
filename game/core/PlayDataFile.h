#pragma once

#include <string>
#include <vector>

#include "game/core/SelectItemData.h"

namespace vb {

// The play file's text: compact JSON {"Data":[{"SelectIndex":2,"SelectVariable":0}]}, written
// and read here alone. Reading refuses whatever the game would not have written: other shapes,
// nesting past the JSON cap, numbers that do not fit 32 bits. Stateless.
class PlayDataFile {
public:
    [[nodiscard]] static std::string Serialize(const std::vector<SelectItemData>& list);
    // Appends the file's choices to `out`; false (and `out` untouched) when the text is not a
    // play file.
    [[nodiscard]] static bool Parse(const std::string& text, std::vector<SelectItemData>& out);
};

}  // namespace vb
