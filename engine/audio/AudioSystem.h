#pragma once

#include <cstdint>
#include <vector>

namespace vb {

class AudioClip;

// The sound device and the mixer's channels, shared by every AudioSource of the process. It
// opens the mixer once, on first use (44.1 kHz stereo); when the device cannot open it tries
// the silent "dummy" driver, and when even that fails it logs once and the game stays silent.
// Either way sources keep their timing, which follows the engine clock and never the mixer.
// Channels are handed out one per sounding voice and grow on demand.
class AudioSystem {
public:
    static constexpr int FREQUENCY = 44100;
    static constexpr int OUTPUT_CHANNELS = 2;
    static constexpr int INITIAL_VOICES = 32;
    static constexpr int MAX_VOICES = 256;

    static AudioSystem& Instance();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Whether sound reaches a device (possibly the silent one); false: nothing is mixed.
    bool MixerOpen() const { return _open; }
    // The output format the mixer decodes clips into (valid while MixerOpen()).
    int Frequency() const { return _frequency; }
    int Channels() const { return _channels; }
    int BytesPerSample() const { return _bytesPerSample; }

    // A free channel reserved for `owner` (nonzero), or -1 when the mixer is closed.
    int Acquire(uint64_t owner);
    // Gives the channel back; `halt` silences it at once (else a tail may finish sounding).
    void Release(int channel, uint64_t owner, bool halt);
    bool Owns(int channel, uint64_t owner) const;
    // How many mixer channels are sounding this clip right now (what the speaker hears).
    int ChannelsSounding(const AudioClip& clip) const;
    // The mixer has one stream (music): starting one for `owner` replaces whatever streamed.
    void PlayStream(uint64_t owner, const AudioClip& clip, bool loop, float volume);
    // Stops the stream if `owner` still holds it.
    void StopStream(uint64_t owner);
    void SetStreamVolume(uint64_t owner, float volume);
    // Called by a streamed clip as it is freed.
    void ForgetStream(const void* stream);

    // A fresh owner id for a voice holder.
    uint64_t NewOwner() { return _nextOwner++; }

    // Closes the mixer (the app calls it on exit); sources are silent afterwards.
    void Shutdown();

private:
    AudioSystem();
    bool TryOpen();

    bool _open = false;
    int _frequency = FREQUENCY;
    int _channels = OUTPUT_CHANNELS;
    int _bytesPerSample = 2;
    std::vector<uint64_t> _owners;  // per mixer channel; 0 = free
    uint64_t _nextOwner = 1;
    uint64_t _streamOwner = 0;
    const void* _stream = nullptr;
};

}  // namespace vb
