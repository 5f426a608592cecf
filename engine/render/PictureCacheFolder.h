#pragma once

#include <cstdint>
#include <filesystem>

namespace vb {

// The upkeep of the picture cache's folder: it is a private folder of the cache's own, what sits
// there in the wrong shape is set aside once, crashed writers' leftovers go, and its entries are
// kept under a limit, the least recently used going first. Stateless; PictureCache calls it.
class PictureCacheFolder {
public:
    static constexpr const char* ENTRY_ENDING = ".pixels";

    // False (logged) when the folder must not be used: it is a link, or a file in its place
    // cannot be set aside. A missing folder is fine: the first write makes it.
    [[nodiscard]] static bool Prepare(const std::filesystem::path& folder);
    // Sets aside what is in the way, removes old leftovers, and removes the least recently
    // used entries until those left hold three quarters of `limit`, when they hold more. The
    // bytes the entries hold afterwards.
    static std::int64_t Trim(const std::filesystem::path& folder, std::int64_t limit);
};

}  // namespace vb
