/*
 * Keeps both folder paths in function-local statics, built on first use and empty until set; the
 * getters return references, so a later set shows through them.
 */
#include "engine/storage/AppPaths.h"

namespace vb {

namespace {
std::string& DataDirValue() {
    static std::string value;
    return value;
}
std::string& GalleryDirValue() {
    static std::string value;
    return value;
}
}  // namespace

const std::string& AppPaths::DataDir() {
    return DataDirValue();
}
void AppPaths::SetDataDir(std::string path) {
    DataDirValue() = std::move(path);
}
const std::string& AppPaths::GalleryDir() {
    return GalleryDirValue();
}
void AppPaths::SetGalleryDir(std::string path) {
    GalleryDirValue() = std::move(path);
}

}  // namespace vb
