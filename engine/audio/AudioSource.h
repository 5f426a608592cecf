#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace vb {

// A voice on a scene object: plays its clip (once, or looping when asked) and any number of
// overlapping one-shots. Whether it is playing follows the engine's unscaled clock (sound is
// not slowed by the game's time scale), so a fixed-step run repeats exactly; the mixer only
// makes the sound. Music is an ordinary source; a streamed clip plays on the mixer's stream.
// Disabling or destroying the source stops everything it plays. Owned by its GameObject.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // A different clip stops the one playing (one-shots sound on).
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    // 0 to 1; applies at once to what is sounding.
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    // Applies from the next Play.
    void SetLoop(bool loop) { _loop = loop; }
    bool Mute() const { return _mute; }
    // Silences the voice without stopping it: the clock runs on.
    void SetMute(bool mute);
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool playOnEnable) { _playOnEnable = playOnEnable; }

    // Starts the clip from its beginning (replacing it if it was playing). Nothing plays when
    // there is no clip or the source is inactive or disabled.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // The clip started by Play is sounding: a looping one until stopped, else for its length.
    bool IsPlaying() const;
    // Seconds into the clip started by Play (0 when it is not playing).
    double PlaybackTime() const;

    // Plays another clip once over whatever sounds, at Volume() x volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    int OneShotsPlaying() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        int channel = -1;
        double start = 0;
        bool loop = false;
        float scale = 1;
    };

    static double Now();
    static bool Sounding(const Voice& voice, double now);
    void StartVoice(Voice& voice);
    void EndVoice(Voice& voice, bool halt);
    void ApplyVolume(const Voice& voice) const;
    float Level(const Voice& voice) const;
    void StopAll();

    uint64_t _owner;
    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnEnable = false;
    bool _hasMain = false;
    Voice _main;
    std::vector<Voice> _oneShots;
};

}  // namespace vb
