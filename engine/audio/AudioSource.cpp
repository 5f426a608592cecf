/*
 * Plays one main clip and overlapping one-shots, each held as a Voice. StartVoice stamps the clock
 * and sends the voice to a mixer channel or, for a streamed clip, to the stream of AudioSystem;
 * EndVoice gives them back. Whether a voice sounds is worked out from its start time and clip
 * length, not asked of the mixer, so a voice that got no channel keeps the same timing. _owner is
 * the number under which AudioSystem knows this source's channels and stream.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace vb {

AudioSource::AudioSource() : _owner(AudioSystem::Instance().NewOwner()) {}

AudioSource::~AudioSource() {
    // Normally stopped already by the disable before destroy; this covers a bare teardown.
    StopAll();
}

double AudioSource::Now() {
    return Time::UnscaledTimePrecise();
}

bool AudioSource::Sounding(const Voice& voice, double now) {
    if (!voice.clip) return false;
    // A loop of zero length never sounds, which also keeps PlaybackTime from taking a remainder by
    // zero.
    if (voice.loop) return voice.clip->Length() > 0;
    // The end is exclusive: a 2-second clip started at 10 sounds at 11.9 but not at 12.
    return now - voice.start < voice.clip->Length();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip == _clip) return;
    if (_hasMain) EndVoice(_main, true);
    _hasMain = false;
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = Mathf::Clamp01(volume);
    if (_hasMain) ApplyVolume(_main);
    for (const Voice& shot : _oneShots) ApplyVolume(shot);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    // The volume itself is unchanged; setting it again pushes the new mute state to the voices
    // through Level.
    SetVolume(_volume);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Line("AudioSource: " + Name() + " is inactive or disabled; nothing plays");
        return;
    }
    if (!_clip) {
        if (_hasMain) EndVoice(_main, true);
        _hasMain = false;
        return;
    }
    // The voice keeps its channel, so a restart replaces the sound instead of doubling it.
    _main.clip = _clip;
    _main.loop = _loop;
    _main.scale = 1;
    StartVoice(_main);
    _hasMain = true;
}

void AudioSource::Stop() {
    StopAll();
}

bool AudioSource::IsPlaying() const {
    return _hasMain && Sounding(_main, Now());
}

double AudioSource::PlaybackTime() const {
    if (!IsPlaying()) return 0;
    double elapsed = Now() - _main.start;
    // A 4-second loop that started 9 seconds ago is at second 1.
    return _main.loop ? std::fmod(elapsed, _main.clip->Length()) : elapsed;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        Log::Line("AudioSource: " + Name() + " is inactive or disabled; nothing plays");
        return;
    }
    if (!clip) return;
    // One-shots that ended give their channels back (their tails may finish sounding).
    double now = Now();
    for (Voice& shot : _oneShots)
        if (!Sounding(shot, now)) EndVoice(shot, false);
    // EndVoice empties the clip, and that marks the voice for removal here.
    std::erase_if(_oneShots, [](const Voice& shot) { return !shot.clip; });
    Voice shot;
    shot.clip = std::move(clip);
    shot.scale = std::max(0.0f, volumeScale);
    StartVoice(shot);
    _oneShots.push_back(std::move(shot));
}

int AudioSource::OneShotsPlaying() const {
    double now = Now();
    return static_cast<int>(std::count_if(_oneShots.begin(), _oneShots.end(),
                                          [now](const Voice& s) { return Sounding(s, now); }));
}

void AudioSource::OnEnabled() {
    if (_playOnEnable) Play();
}

void AudioSource::OnDisabled() {
    StopAll();
}

void AudioSource::StartVoice(Voice& voice) {
    // Stamped before any early return, so a voice that makes no sound still runs its time.
    voice.start = Now();
    AudioSystem& audio = AudioSystem::Instance();
    if (voice.clip->Stream()) {
        audio.PlayStream(_owner, *voice.clip, voice.loop, Level(voice));
        return;
    }
    // A voice that still owns its channel keeps it; otherwise Acquire may answer -1.
    if (!audio.Owns(voice.channel, _owner)) voice.channel = audio.Acquire(_owner);
    if (voice.channel < 0 || !voice.clip->Chunk()) return;  // silent: the clock still runs
    // Set before playing, since a mixer channel keeps the volume of its previous sound.
    ApplyVolume(voice);
    Mix_PlayChannel(voice.channel, voice.clip->Chunk(), voice.loop ? -1 : 0);
}

void AudioSource::EndVoice(Voice& voice, bool halt) {
    if (voice.clip && voice.clip->Stream()) AudioSystem::Instance().StopStream(_owner);
    // Without halt the channel is given up while its sound runs out. A voice with channel -1 is
    // ignored by Release.
    AudioSystem::Instance().Release(voice.channel, _owner, halt);
    voice.channel = -1;
    voice.clip.reset();
}

float AudioSource::Level(const Voice& voice) const {
    // Capped after scaling: volume 0.5 at scale 3 gives 1, not 1.5. Mute leaves _volume alone, so
    // unmuting brings the old level back.
    return _mute ? 0.0f : std::min(_volume * voice.scale, 1.0f);
}

void AudioSource::ApplyVolume(const Voice& voice) const {
    if (voice.clip && voice.clip->Stream()) {
        AudioSystem::Instance().SetStreamVolume(_owner, Level(voice));
        return;
    }
    if (!AudioSystem::Instance().Owns(voice.channel, _owner)) return;
    // The mixer counts from 0 to 128, so a level of 0.5 becomes 64.
    Mix_Volume(voice.channel, static_cast<int>(std::lround(Level(voice) * MIX_MAX_VOLUME)));
}

// Can be called repeatedly: a second call finds no main voice and an empty list.
void AudioSource::StopAll() {
    if (_hasMain) EndVoice(_main, true);
    _hasMain = false;
    for (Voice& shot : _oneShots) EndVoice(shot, true);
    _oneShots.clear();
}

}  // namespace vb
