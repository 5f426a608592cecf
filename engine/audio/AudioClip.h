#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace vb {

// A sound decoded into the mixer's format (WAV or OGG) with its length in seconds. Shared by
// the sources that play it (std::shared_ptr); freed with the last of them.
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

private:
    AudioClip(std::string path, Mix_Chunk* chunk, double length);

    std::string _path;
    Mix_Chunk* _chunk = nullptr;
    double _length = 0;
};

}  // namespace vb
