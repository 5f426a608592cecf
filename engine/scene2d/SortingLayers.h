#pragma once

#include <array>
#include <string_view>

namespace vb {

// The fixed list of sorting layers, back to front. Renderers draw layer by layer, then by
// order within the layer, then in the engine's stable creation order.
//   Background  backdrops behind everything
//   Default     the play world: dolls, steps, tools
//   Foreground  world effects in front of the doll
//   UI          camera- and world-space interface, spray clouds
//   Popup       popups and toasts
//   Overlay     ads, loading, the topmost
class SortingLayers {
public:
    static constexpr std::array<std::string_view, 6> NAMES = {"Background", "Default", "Foreground",
                                                              "UI",         "Popup",   "Overlay"};
    static constexpr int DEFAULT = 1;

    // The layer's position in the list; an unknown name is Default (and logged once per name).
    static int IndexOf(std::string_view name);
    static std::string_view NameOf(int index);
};

}  // namespace vb
