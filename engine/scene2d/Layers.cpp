/*
 * Holds one process-wide table of layer names, searched by name or indexed by number, with the
 * index checked before each access.
 */
#include "engine/scene2d/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace vb {

namespace {
std::array<std::string, Layers::COUNT> DefaultNames() {
    std::array<std::string, Layers::COUNT> names;
    names[Layers::DEFAULT] = "Default";
    names[Layers::UI] = "UI";
    return names;
}

std::array<std::string, Layers::COUNT>& Names() {
    // Built on first use, so it is ready even for a caller running during static initialization.
    static std::array<std::string, Layers::COUNT> names = DefaultNames();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them, layer 1 by default.
    if (name.empty()) return -1;
    for (int i = 0; i < COUNT; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= COUNT) return {};
    return Names()[layer];
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= COUNT) {
        Log::Line("Layers: no layer " + std::to_string(layer) + " (there are 0 to 31)");
        return;
    }
    Names()[layer] = std::move(name);
}

void Layers::Reset() {
    Names() = DefaultNames();
}

}  // namespace vb
