#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vb {

// The page that shows a self-played run's screenshots as a grid, one row per doll, one picture
// per step in the order played: index.html beside the pictures.
class GalleryIndex {
public:
    // `row` groups the pictures ("Doll 0", "Lobby"); `name` is the picture's file name less ".png".
    void Add(const std::string& row, const std::string& name);
    bool Empty() const { return _shots.empty(); }
    std::string Html() const;
    bool Write(const std::filesystem::path& folder) const;

private:
    struct Shot {
        std::string row;
        std::string name;
    };
    std::vector<Shot> _shots;
};

}  // namespace vb
