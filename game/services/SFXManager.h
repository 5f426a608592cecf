#pragma once

#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "game/core/Configs.h"
#include "game/core/Singleton.h"

namespace vb {

template <class T>
class Fields;
class AudioClip;
class AudioSource;

// The game's sound service: one-shot effects, the one looping effect of a mini-game (the step
// channel) and the music, two tracks played in turn; the player's sound and music switches
// gate every call. A scene service of the main scene. Channels that content leaves unset are
// made as children of the manager when it is created.
class SFXManager : public Singleton<SFXManager> {
public:
    static constexpr float MUSIC_VOLUME = 0.3f;

    static void DeclareFields(Fields<SFXManager>& fields);

    void PlaySound(Configs::SOUND_INDEX soundIndex, float volume = 1);
    // The step channel plays at its own volume; `volume` is not applied.
    void PlayStepAudio(Configs::SOUND_INDEX soundIndex, float volume = 1);
    void StopStepAudio();
    // Whether the step channel is playing.
    bool IsPlaying() const;
    void PlayMusic(int musicIndex = 0);

    int BgIndex() const { return _bgIndex; }
    AudioSource* SoundFX() const { return _soundFX.Get(); }
    AudioSource* BgMusic() const { return _bgMusic.Get(); }
    AudioSource* StepAudio() const { return _stepAudio.Get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    // Starts the loop now, or as soon as the manager is enabled (routines wait for that).
    void StartLoop();
    Routine LoopBgMusic();
    // Starts track `musicIndex` on the music channel; false (after a log line) without a clip.
    bool StartTrack(int musicIndex);
    std::shared_ptr<AudioClip> Effect(Configs::SOUND_INDEX soundIndex) const;
    static bool SoundOn();
    static bool MusicOn();
    AudioSource& MakeChannel(const char* name, bool loop);

    std::vector<AssetRef<AudioClip>> _listSound;
    std::vector<AssetRef<AudioClip>> _listBGMusic;
    Ref<AudioSource> _soundFX;
    Ref<AudioSource> _bgMusic;
    Ref<AudioSource> _stepAudio;
    int _bgIndex = 0;
    bool _loopPending = false;
};

}  // namespace vb
