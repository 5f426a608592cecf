#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace vb {

// Where the files that ship with the game are: its content, its font and the pictures made
// when it was built. A build tree or an unpacked folder keeps them beside the program; an
// install keeps them in share/velvetbloom under the prefix, found from the program's own place
// so the prefix can move. VB_CONTENT_DIR (or --content-dir) names another content folder. The
// source tree of the machine that built the game is never looked at.
class ShippedFiles {
public:
    static constexpr const char* CONTENT_VARIABLE = "VB_CONTENT_DIR";
    static constexpr const char* CONTENT_FOLDER = "content";

    // The folders looked in, in order.
    [[nodiscard]] static std::vector<std::filesystem::path> Folders();
    // The first file or folder of that name in Folders(); empty when there is none.
    [[nodiscard]] static std::filesystem::path Find(std::string_view name);
    // The content folder: VB_CONTENT_DIR when it is set, else the first "content" found; empty
    // when there is none.
    [[nodiscard]] static std::filesystem::path ContentRoot();
};

}  // namespace vb
