/*
 * Opens the mixer and shares out its channels and its one music stream among owners known by
 * number. _owners has an entry for each channel, 0 when nobody holds it; Acquire fills an entry
 * and Release clears it. The stream is held likewise through _streamOwner and _stream, and the
 * latest PlayStream takes it over from whoever had it. While _open is false, Acquire answers -1
 * and the stream calls return at once.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace vb {

AudioSystem& AudioSystem::Instance() {
    static AudioSystem system;
    return system;
}

AudioSystem::AudioSystem() {
    if (TryOpen()) return;
    Log::Line(std::string("Audio: the sound device could not open (") + Mix_GetError() +
              "); the game runs silent");
    // The silent driver still mixes, so clips decode exactly as they would on a device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The result is not needed: _open becomes true only when an attempt succeeds.
    TryOpen();
}

bool AudioSystem::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, 1024) != 0) {
        // Undoes the init above, so the next attempt starts the audio subsystem afresh and picks
        // its driver by the hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Uint16 format = 0;
    // Reads back what the mixer really runs at, since clip lengths are computed from these values;
    // a 16-bit format gives 2 bytes per sample.
    Mix_QuerySpec(&_frequency, &format, &_channels);
    _bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    _owners.assign(static_cast<size_t>(Mix_AllocateChannels(INITIAL_VOICES)), 0);
    _open = true;
    return true;
}

int AudioSystem::Acquire(uint64_t owner) {
    if (!_open) return -1;
    // A channel whose owner let go may still be finishing a tail: take a silent one first.
    for (size_t i = 0; i < _owners.size(); ++i) {
        if (_owners[i] == 0 && !Mix_Playing(static_cast<int>(i))) {
            _owners[i] = owner;
            return static_cast<int>(i);
        }
    }
    if (_owners.size() < static_cast<size_t>(MAX_VOICES)) {
        size_t first = _owners.size();
        // Doubles the channels: with 8 taken it asks for 16 and hands out number 8, the first new
        // one. Existing numbers stay valid. If the mixer gives no more, the search goes on below.
        int count = Mix_AllocateChannels(static_cast<int>(first * 2));
        _owners.resize(static_cast<size_t>(count), 0);
        if (first < _owners.size()) {
            _owners[first] = owner;
            return static_cast<int>(first);
        }
    }
    // Every channel is busy: cut the first tail that nobody holds any more.
    for (size_t i = 0; i < _owners.size(); ++i) {
        if (_owners[i] == 0) {
            Mix_HaltChannel(static_cast<int>(i));
            _owners[i] = owner;
            return static_cast<int>(i);
        }
    }
    // Each channel has an owner, and a held channel is not taken away; the caller goes without.
    return -1;
}

void AudioSystem::Release(int channel, uint64_t owner, bool halt) {
    if (!Owns(channel, owner)) return;
    // Without halt the sound plays on in an unowned channel, which is why Acquire also asks
    // Mix_Playing.
    _owners[static_cast<size_t>(channel)] = 0;
    if (halt && _open) Mix_HaltChannel(channel);
}

bool AudioSystem::Owns(int channel, uint64_t owner) const {
    // The range check also covers -1, and any number after Shutdown has emptied the table.
    return channel >= 0 && static_cast<size_t>(channel) < _owners.size() &&
           _owners[static_cast<size_t>(channel)] == owner;
}

int AudioSystem::ChannelsSounding(const AudioClip& clip) const {
    if (!_open || !clip.Chunk()) return 0;
    int count = 0;
    for (size_t i = 0; i < _owners.size(); ++i) {
        int channel = static_cast<int>(i);
        // A channel remembers its last chunk after it ends, so the chunk alone would count
        // finished sounds.
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == clip.Chunk()) ++count;
    }
    return count;
}

void AudioSystem::PlayStream(uint64_t owner, const AudioClip& clip, bool loop, float volume) {
    if (!_open || !clip.Stream()) return;
    // Recorded first, because SetStreamVolume ignores anyone but the stream's owner.
    _streamOwner = owner;
    _stream = clip.Stream();
    SetStreamVolume(owner, volume);
    // Here 1 means play once, whereas Mix_PlayChannel counts the extra repeats and takes 0 for
    // that.
    Mix_PlayMusic(clip.Stream(), loop ? -1 : 1);
}

void AudioSystem::StopStream(uint64_t owner) {
    // A source whose stream was replaced by another's cannot stop the newer one.
    if (!_open || owner != _streamOwner) return;
    Mix_HaltMusic();
    _streamOwner = 0;
    _stream = nullptr;
}

void AudioSystem::SetStreamVolume(uint64_t owner, float volume) {
    if (!_open || owner != _streamOwner) return;
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

// Matched by stream and not by owner, since the clip being destroyed does not know which source
// plays it.
void AudioSystem::ForgetStream(const void* stream) {
    // The mixer must not go on reading a stream that is being freed.
    if (!_open || stream != _stream) return;
    Mix_HaltMusic();
    _streamOwner = 0;
    _stream = nullptr;
}

void AudioSystem::Shutdown() {
    if (!_open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    _streamOwner = 0;
    _stream = nullptr;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // With the table empty Owns answers false, so sources that release their channels after this
    // do nothing.
    _owners.clear();
    _open = false;
}

}  // namespace vb
