#include "engine/audio/AudioClip.h"

#include "engine/storage/FileCheck.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace vb {

namespace {
// Without a mixer a WAV is measured from its header alone, so timing stays the same.
bool MeasureWav(const std::string& path, double& length) {
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &bytes)) return false;
    SDL_FreeWAV(buffer);
    double frame =
        static_cast<double>(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
    length = frame > 0 ? bytes / frame : 0;
    return true;
}

// The mixer converts a sound in a buffer sized for the widest step of the conversion (floats,
// every output channel) and keeps all of it: a mono effect holds twice the bytes it plays. Keep
// only what plays; the mixer frees the buffer with SDL_free either way.
void KeepOnlyWhatPlays(Mix_Chunk& chunk) {
    if (chunk.allocated == 0 || chunk.alen == 0) return;
    if (void* fitted = SDL_realloc(chunk.abuf, chunk.alen))
        chunk.abuf = static_cast<Uint8*>(fitted);
}
}  // namespace

AudioClip::AudioClip(std::string path, Mix_Chunk* chunk, double length)
    : _path(std::move(path)), _chunk(chunk), _length(length) {}

AudioClip::AudioClip(std::string path, Mix_Music* stream, double length)
    : _path(std::move(path)), _stream(stream), _length(length) {}

AudioClip::~AudioClip() {
    // Safe after the mixer closed too: the mixer then only frees the memory.
    if (_chunk) Mix_FreeChunk(_chunk);
    if (_stream) {
        AudioSystem::Instance().ForgetStream(_stream);
        Mix_FreeMusic(_stream);
    }
}

std::shared_ptr<AudioClip> AudioClip::TryStream(const std::string& path) {
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".ogg") != 0) return nullptr;
    Mix_Music* stream = Mix_LoadMUS(path.c_str());
    if (!stream) return nullptr;
    double length = Mix_MusicDuration(stream);
    if (length < STREAM_SECONDS) {
        Mix_FreeMusic(stream);
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(path, stream, length));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    if (!FileCheck::MayRead(path, FileCheck::MAX_MEDIA_FILE)) return nullptr;
    AudioSystem& audio = AudioSystem::Instance();
    if (!audio.MixerOpen()) {
        double length = 0;
        if (!MeasureWav(path, length)) {
            Log::Line(path + ": the sound cannot be read (" + SDL_GetError() + ")");
            return nullptr;
        }
        return std::shared_ptr<AudioClip>(
            new AudioClip(path, static_cast<Mix_Chunk*>(nullptr), length));
    }
    if (auto streamed = TryStream(path)) return streamed;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        Log::Line(path + ": the sound cannot be read (" + SDL_GetError() + ")");
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
    if (!chunk) {
        Log::Line(path + ": the sound cannot be read (" + Mix_GetError() + ")");
        return nullptr;
    }
    KeepOnlyWhatPlays(*chunk);
    double frame =
        static_cast<double>(audio.Frequency()) * audio.Channels() * audio.BytesPerSample();
    return std::shared_ptr<AudioClip>(new AudioClip(path, chunk, chunk->alen / frame));
}

}  // namespace vb
