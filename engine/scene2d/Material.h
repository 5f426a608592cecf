#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/BlendMode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace vb {

// A drawing recipe with named texture slots and a mask effect: "_MainTex" holds the art and
// "_MaskTex" the painted mask for masked quads. Slots hold a sprite or a render texture,
// shared with their owners. Owned by the renderer that draws with it (or shared by several).
class Material {
public:
    static constexpr const char* MAIN_TEX = "_MainTex";
    static constexpr const char* MASK_TEX = "_MaskTex";

    // A slot holds one of the two; setting one clears the other.
    void SetTexture(const std::string& slot, std::shared_ptr<const Sprite> sprite);
    void SetTexture(const std::string& slot, std::shared_ptr<RenderTexture> texture);
    void ClearTexture(const std::string& slot) { _slots.erase(slot); }
    bool HasTexture(const std::string& slot) const { return _slots.count(slot) != 0; }

    // Null when the slot is empty or holds the other kind.
    std::shared_ptr<const Sprite> GetSprite(const std::string& slot) const;
    std::shared_ptr<RenderTexture> GetRenderTexture(const std::string& slot) const;

    MaskEffect Effect() const { return _effect; }
    void SetEffect(MaskEffect effect) { _effect = effect; }

private:
    struct Slot {
        std::shared_ptr<const Sprite> sprite;
        std::shared_ptr<RenderTexture> renderTexture;
    };
    std::map<std::string, Slot> _slots;
    MaskEffect _effect = MaskEffect::HIDE_WHERE_PAINTED;
};

}  // namespace vb
