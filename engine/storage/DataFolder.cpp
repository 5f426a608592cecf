#include "engine/storage/DataFolder.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

void LogError(const std::string& path, std::string_view what, int error) {
    Log::Line(path + ": " + std::string(what) + ": " + std::strerror(error));
}

bool MakeOne(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) == 0) {
        // The umask may have taken bits away; the folder is the user's alone either way.
        ::chmod(path.c_str(), 0700);
        return true;
    }
    int error = errno;
    struct stat info {};
    if (error == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
    LogError(path, "cannot create folder", error == EEXIST ? ENOTDIR : error);
    return false;
}

// A folder of ours that others may read or write into is made private again. Only one the user
// owns, and never a shared sticky one such as /tmp.
void Tighten(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return;
    if (info.st_uid != ::geteuid() || (info.st_mode & S_ISVTX) != 0) return;
    if ((info.st_mode & 0077) == 0) return;
    if (::chmod(path.c_str(), 0700) != 0) LogError(path, "cannot make the folder private", errno);
}

}  // namespace

std::optional<DataFolder> DataFolder::Open(std::string_view overrideDir,
                                           std::string_view organisation,
                                           std::string_view application) {
    std::string path;
    if (!overrideDir.empty()) {
        path = std::string(overrideDir);
    } else {
        char* prefPath =
            SDL_GetPrefPath(std::string(organisation).c_str(), std::string(application).c_str());
        if (prefPath == nullptr) {
            Log::Line(std::string("data folder: no per-user folder: ") + SDL_GetError());
            return std::nullopt;
        }
        path = prefPath;
        SDL_free(prefPath);
    }
    path = WithoutTrailingSeparator(std::move(path));
    if (!CreatePrivateFolder(path)) return std::nullopt;
    // A folder the player named is theirs: its mode is left as they set it.
    if (overrideDir.empty()) Tighten(path);
    // Links above the folder (a linked home, a linked --data-dir) are the user's choice: the
    // real path is used from here on, so that only links inside it count as links.
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        path = real;
        std::free(real);
    }
    return DataFolder(std::move(path));
}

std::string DataFolder::Join(std::string_view relative) const {
    return _path + "/" + std::string(relative);
}

std::optional<std::string> DataFolder::Subfolder(std::string_view name) const {
    if (!CreatePrivateSubfolder(_path, name)) return std::nullopt;
    return WithoutTrailingSeparator(Join(name));
}

bool DataFolder::CreatePrivateSubfolder(const std::string& root, std::string_view name) {
    std::string path = WithoutTrailingSeparator(root + "/" + std::string(name));
    if (std::optional<std::string> link = LinkOnTheWay(root, path + "/")) {
        Log::Line(*link + ": a link where a folder of the data folder should be; not followed");
        return false;
    }
    if (!CreatePrivateFolder(path)) return false;
    Tighten(path);
    return true;
}

std::optional<std::string> DataFolder::LinkOnTheWay(const std::string& root,
                                                    const std::string& path) {
    std::string base = WithoutTrailingSeparator(root);
    if (base.empty() || path.size() <= base.size() + 1 || path.compare(0, base.size(), base) != 0 ||
        path[base.size()] != '/')
        return std::nullopt;
    // Each folder below the root up to the file's own folder; the file itself is replaced by a
    // rename, which never follows it.
    for (std::size_t slash = path.find('/', base.size() + 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        struct stat info {};
        if (::lstat(folder.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) return folder;
    }
    return std::nullopt;
}

bool DataFolder::CreatePrivateFolder(const std::string& path) {
    if (path.empty()) return false;
    // Every missing folder on the way is made in turn, so none of them is left more open.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        if (path[slash - 1] == '/') continue;
        if (!MakeOne(path.substr(0, slash))) return false;
    }
    return MakeOne(WithoutTrailingSeparator(path));
}

bool DataFolder::CreatePrivateFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        LogError(path, "cannot create file", errno);
        return false;
    }
    ::close(fd);
    return true;
}

}  // namespace vb
