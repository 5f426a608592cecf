#pragma once

#include "game/core/Configs.h"
#include "game/core/Singleton.h"

namespace vb {

// The game's sound service: effects, the looping step sound and the music, under the player's
// switches. A minimal version: the sound work completes it with these operations.
class SFXManager : public Singleton<SFXManager> {
public:
    void PlaySound(Configs::SOUND_INDEX soundIndex, float volume = 1);
    void PlayStepAudio(Configs::SOUND_INDEX soundIndex, float volume = 1);
    void StopStepAudio();
    bool IsPlaying() const;
    void PlayMusic();
};

}  // namespace vb
