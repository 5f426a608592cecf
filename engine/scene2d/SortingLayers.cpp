/*
 * Maps layer names to their positions in NAMES and back, with Default standing in for unknown
 * names and out-of-range indices.
 */
#include "engine/scene2d/SortingLayers.h"

#include <set>
#include <string>

#include "engine/core/Log.h"

namespace vb {

int SortingLayers::IndexOf(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<int>(i);
    // Static, so it lasts between calls: insert succeeds only on a name's first miss.
    static std::set<std::string> reported;
    if (reported.insert(std::string(name)).second)
        Log::Line("SortingLayers: no layer named \"" + std::string(name) + "\"; using Default");
    return DEFAULT;
}

std::string_view SortingLayers::NameOf(int index) {
    if (index < 0 || index >= static_cast<int>(NAMES.size())) return NAMES[DEFAULT];
    return NAMES[index];
}

}  // namespace vb
