#pragma once

#include "game/core/Configs.h"
#include "game/services/SFXManager.h"

namespace vb {

// The click every button of the shell plays (heard only while sound is on).
inline void PlayButtonSound() {
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
}

}  // namespace vb
