// The play file reader: any text either is refused or reads into choices that write back to a
// text which reads into the same choices and writes back to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/PlayDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<vb::SelectItemData> first;
    if (!vb::PlayDataFile::Parse(text, first)) return 0;
    std::string written = vb::PlayDataFile::Serialize(first);
    std::vector<vb::SelectItemData> second;
    if (!vb::PlayDataFile::Parse(written, second) || second != first) __builtin_trap();
    if (vb::PlayDataFile::Serialize(second) != written) __builtin_trap();
    return 0;
}
