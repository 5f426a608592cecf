#pragma once

#include "engine/core/Component.h"

namespace vb {

// Governs a whole subtree of the interface at once: its alpha multiplies everything drawn
// below it, `interactable` false turns every button below it off, and `blocksRaycasts` false
// lets pointer hits pass through the subtree. Owned by its GameObject.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
    // Starts afresh below this group instead of combining with the groups above it.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { _ignoreParentGroups = on; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace vb
