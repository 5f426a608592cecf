#pragma once

#include <string>

namespace vb {

// Where the player's data lives this run (the private data folder) and where gallery exports
// go. The app sets them once at start; services read them.
class AppPaths {
public:
    static const std::string& DataDir();
    static void SetDataDir(std::string path);
    static const std::string& GalleryDir();
    static void SetGalleryDir(std::string path);
};

}  // namespace vb
