#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace vb {

// A sound decoded into the mixer's format (WAV or OGG) with its length in seconds, or for a
// long OGG (music) a stream that is decoded as it plays instead of held whole. Shared by the
// sources that play it (std::shared_ptr); freed with the last of them.
class AudioClip {
public:
    // The clip at a file path; a missing or unreadable file logs one line naming the path and
    // gives null. With no sound device a WAV still loads (silent, with its length).
    [[nodiscard]] static std::shared_ptr<AudioClip> Load(const std::string& path);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return _path; }
    // Seconds the clip lasts when played once.
    double Length() const { return _length; }
    // The decoded sound, or null when there is no mixer to play it.
    Mix_Chunk* Chunk() const { return _chunk; }
    // The stream of a long OGG, or null; a clip has a chunk or a stream, never both.
    Mix_Music* Stream() const { return _stream; }

    // OGG sounds at least this long stream; shorter ones are decoded whole.
    static constexpr double STREAM_SECONDS = 10;

private:
    AudioClip(std::string path, Mix_Chunk* chunk, double length);
    AudioClip(std::string path, Mix_Music* stream, double length);
    static std::shared_ptr<AudioClip> TryStream(const std::string& path);

    std::string _path;
    Mix_Chunk* _chunk = nullptr;
    Mix_Music* _stream = nullptr;
    double _length = 0;
};

}  // namespace vb
