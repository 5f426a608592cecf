#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// The 32 object layers that cameras cull by (GameObject::Layer), with their names. Layer 0 is
// "Default" and 5 is "UI"; the game names the others it uses at start. Class-wide state.
class Layers {
public:
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT = 0;
    static constexpr int UI = 5;
    static constexpr uint32_t EVERYTHING = 0xFFFFFFFFu;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Names (or renames) a layer; an empty name frees it. Out-of-range layers are logged.
    static void SetName(int layer, std::string name);
    // Back to only "Default" and "UI".
    static void Reset();

    // The culling-mask bit of a layer (0 for an out-of-range one).
    static constexpr uint32_t Bit(int layer) {
        return layer >= 0 && layer < COUNT ? (1u << layer) : 0u;
    }
};

}  // namespace vb
