/*
 * Computes a tone in memory and writes it behind a 44-byte header, with the same samples in every
 * channel.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vb::test {

// Writes a 16-bit PCM WAV of a 440 Hz sine, so audio tests need no sound files of their own.
inline void WriteSineWav(const std::filesystem::path& path, double seconds, int rate = 44100,
                         int channels = 2) {
    // Rounded to whole frames: 0.5 s at 44100 Hz gives 22050, or 88200 bytes in stereo.
    auto frames = static_cast<uint32_t>(std::lround(seconds * rate));
    std::vector<int16_t> samples;
    samples.reserve(static_cast<size_t>(frames) * channels);
    for (uint32_t i = 0; i < frames; ++i) {
        // The peak of 8000 is about a quarter of the 16-bit range, so nothing clips.
        auto v = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265358979 * 440 * i / rate));
        for (int c = 0; c < channels; ++c) samples.push_back(v);
    }
    auto data = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    std::ofstream out(path, std::ios::binary);
    // Numbers go out in the machine's own byte order, which is what WAV wants on little-endian
    // machines.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size leaves out the first 8 of the 44 header bytes.
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(data);
    out.write(reinterpret_cast<const char*>(samples.data()), data);
}

}  // namespace vb::test
