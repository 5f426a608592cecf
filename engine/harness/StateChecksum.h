#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vb {

class GameObject;

// A 64-bit FNV-1a digest of what a run leaves behind, fed piece by piece: the preferences
// store, files or whole folders of the data folder, and the loaded scenes (every object's name,
// activity, placement and component types). Two runs that agree leave the same digest.
class StateChecksum {
public:
    // The photos are the largest files a data folder holds; far below this.
    static constexpr std::size_t MAX_FILE_BYTES = 64u << 20;

    void AddBytes(std::string_view bytes);
    void AddNumber(int64_t value);
    // Every key and value of the preferences store.
    void AddPrefs();
    // The file's name and bytes, or the name and a marker when it is missing; a folder adds
    // each regular file below it, in name order.
    void AddPath(const std::filesystem::path& path, const std::filesystem::path& base);
    void AddScenes();

    uint64_t Value() const { return _hash; }
    // Sixteen hex digits.
    std::string Hex() const;
    static std::string Hex(uint64_t value);

private:
    void AddObject(const GameObject& object);
    void AddFloat(float value);

    uint64_t _hash = 14695981039346656037ull;
};

}  // namespace vb
