/*
 * Silent bodies for the sound calls: nothing plays, no state changes and IsPlaying answers false.
 */
#include "game/ui/SFXManager.h"

namespace vb {

void SFXManager::PlaySound(Configs::SOUND_INDEX, float) {}
void SFXManager::PlayStepAudio(Configs::SOUND_INDEX, float) {}
void SFXManager::StopStepAudio() {}
bool SFXManager::IsPlaying() const {
    return false;
}
void SFXManager::PlayMusic() {}

}  // namespace vb
