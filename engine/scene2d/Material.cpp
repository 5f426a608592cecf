/*
 * Keeps textures under slot names; each write replaces the whole slot, and lookups use find, so
 * reading an unknown name adds no entry.
 */
#include "engine/scene2d/Material.h"

namespace vb {

// Passing null still stores an entry: HasTexture then returns true while both getters return null.
void Material::SetTexture(const std::string& slot, std::shared_ptr<const Sprite> sprite) {
    _slots[slot] = Slot{std::move(sprite), nullptr};
}

void Material::SetTexture(const std::string& slot, std::shared_ptr<RenderTexture> texture) {
    _slots[slot] = Slot{nullptr, std::move(texture)};
}

std::shared_ptr<const Sprite> Material::GetSprite(const std::string& slot) const {
    auto it = _slots.find(slot);
    return it == _slots.end() ? nullptr : it->second.sprite;
}

std::shared_ptr<RenderTexture> Material::GetRenderTexture(const std::string& slot) const {
    auto it = _slots.find(slot);
    return it == _slots.end() ? nullptr : it->second.renderTexture;
}

}  // namespace vb
