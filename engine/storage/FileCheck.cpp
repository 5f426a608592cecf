/*
 * Judges a path from a single stat call without opening it, so a FIFO cannot block the check
 * itself.
 */
#include "engine/storage/FileCheck.h"

#include "engine/core/Log.h"

#include <sys/stat.h>

namespace vb {

bool FileCheck::MayRead(const std::string& path, std::size_t maxBytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return true;
    // The type of a link's target counts here, since stat follows links.
    if (!S_ISREG(info.st_mode)) {
        Log::Line(path + ": not a regular file; not read");
        return false;
    }
    // A file of exactly maxBytes still passes.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        Log::Line(path + ": " + std::to_string(info.st_size) + " bytes, more than the " +
                  std::to_string(maxBytes) + " it may hold; not read");
        return false;
    }
    return true;
}

}  // namespace vb
