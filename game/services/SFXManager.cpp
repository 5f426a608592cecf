/*
 * Plays the game's sounds through three audio channels: one-shot effects, a looping step sound and
 * the music. OnCreated makes the missing channels and then starts the music, which a single
 * routine keeps going by waiting for a track to end and starting the other. PlayMusic ends that
 * routine before starting a new one, and _loopPending carries the start over to OnEnabled when the
 * manager is not active yet.
 */
#include "game/services/SFXManager.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/UserData.h"

namespace vb {

void SFXManager::DeclareFields(Fields<SFXManager>& f) {
    f.Field("_listSound", &SFXManager::_listSound)
        .Field("_listBGMusic", &SFXManager::_listBGMusic)
        .Field("_soundFX", &SFXManager::_soundFX)
        .Field("_bgMusic", &SFXManager::_bgMusic)
        .Field("_stepAudio", &SFXManager::_stepAudio);
}

// The channel is a child object of the manager, so it sits under it in the scene; the caller keeps
// the returned source in a Ref.
AudioSource& SFXManager::MakeChannel(const char* name, bool loop) {
    GameObject& object = GameObject::Create(name, &GetTransform());
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetLoop(loop);
    return source;
}

void SFXManager::OnCreated() {
    if (!_soundFX) _soundFX = MakeChannel("SoundFX", false);
    // The music must not loop by itself, or the two tracks never take turns.
    if (!_bgMusic) _bgMusic = MakeChannel("BgMusic", false);
    if (!_stepAudio) _stepAudio = MakeChannel("StepAudio", true);
    // Must follow the channel setup: without a music channel StartTrack returns false and no loop
    // begins.
    PlayMusic(_bgIndex);
}

// Missing user data counts as switched off, so nothing sounds before it exists; MusicOn follows
// the same rule.
bool SFXManager::SoundOn() {
    UserData* data = UserData::Instance();
    return data && data->IsSound();
}

bool SFXManager::MusicOn() {
    UserData* data = UserData::Instance();
    return data && data->IsMusic();
}

// The enum value is used directly as the position in _listSound, so the order of that list must
// match the enum. An index out of range or an empty entry is logged and gives null, which both
// callers take as nothing to play.
std::shared_ptr<AudioClip> SFXManager::Effect(Configs::SOUND_INDEX soundIndex) const {
    const int index = static_cast<int>(soundIndex);
    if (index < 0 || index >= static_cast<int>(_listSound.size()) ||
        !_listSound[static_cast<size_t>(index)].Asset()) {
        Log::Line(Name() + ":_listSound[" + std::to_string(index) + "]: no clip; nothing plays");
        return nullptr;
    }
    // The cast only drops the const; the result shares the listed clip and copies no audio.
    return std::const_pointer_cast<AudioClip>(_listSound[static_cast<size_t>(index)].Asset());
}

void SFXManager::PlaySound(Configs::SOUND_INDEX soundIndex, float volume) {
    if (!SoundOn() || !_soundFX) return;
    if (auto clip = Effect(soundIndex)) _soundFX->PlayOneShot(std::move(clip), volume);
}

void SFXManager::PlayStepAudio(Configs::SOUND_INDEX soundIndex, float) {
    if (!SoundOn() || !_stepAudio) return;
    auto clip = Effect(soundIndex);
    // Without a clip the channel is left as it was, so a step sound already running goes on.
    if (!clip) return;
    _stepAudio->SetClip(std::move(clip));
    _stepAudio->Play();
}

// Does not ask for the sound switch, so a running loop can still be stopped after the player has
// turned sound off.
void SFXManager::StopStepAudio() {
    if (_stepAudio) _stepAudio->Stop();
}

bool SFXManager::IsPlaying() const {
    return _stepAudio && _stepAudio->IsPlaying();
}

void SFXManager::PlayMusic(int musicIndex) {
    // Ends the running loop: at most one waits for the end of a track.
    StopAllRoutines();
    // A start still waiting for OnEnabled is cancelled too; otherwise enabling the manager could
    // start a loop for music that has since been stopped.
    _loopPending = false;
    if (!MusicOn()) {
        if (_bgMusic) _bgMusic->Stop();
        return;
    }
    if (StartTrack(musicIndex)) StartLoop();
}

void SFXManager::StartLoop() {
    if (IsActiveAndEnabled())
        StartRoutine(LoopBgMusic());
    else
        _loopPending = true;
}

void SFXManager::OnEnabled() {
    if (!_loopPending) return;
    // Cleared before the start, so disabling and enabling the manager again does not add a second
    // loop.
    _loopPending = false;
    StartRoutine(LoopBgMusic());
}

// True means the track was started and is worth waiting for; both callers go on with the loop only
// then. A missing clip also stops the track that was playing.
bool SFXManager::StartTrack(int musicIndex) {
    if (!_bgMusic) return false;
    if (musicIndex < 0 || musicIndex >= static_cast<int>(_listBGMusic.size()) ||
        !_listBGMusic[static_cast<size_t>(musicIndex)].Asset()) {
        Log::Line(Name() + ":_listBGMusic[" + std::to_string(musicIndex) +
                  "]: no clip; no music plays");
        _bgMusic->Stop();
        return false;
    }
    _bgMusic->SetClip(
        std::const_pointer_cast<AudioClip>(_listBGMusic[static_cast<size_t>(musicIndex)].Asset()));
    _bgMusic->Play();
    _bgMusic->SetVolume(MUSIC_VOLUME);
    return true;
}

Routine SFXManager::LoopBgMusic() {
    // One routine plays the tracks in turn; starting the next track here rather than through
    // PlayMusic keeps the routine from stopping itself while it runs.
    while (true) {
        // A vanished channel ends the wait as well; StartTrack then returns false and the routine
        // finishes.
        co_await Wait::Until([this] { return !_bgMusic || !_bgMusic->IsPlaying(); });
        _bgIndex = _bgIndex == 0 ? 1 : 0;
        // The switch is read here only between tracks; to silence the music at once after a
        // change, PlayMusic has to be called.
        if (!MusicOn()) {
            if (_bgMusic) _bgMusic->Stop();
            co_return;
        }
        if (!StartTrack(_bgIndex)) co_return;
    }
}

}  // namespace vb
