#include "engine/storage/DataFolderLock.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vb {

namespace fs = std::filesystem;

namespace {

struct Held {
    int fd = -1;
    std::string folder;
};

Held& Current() {
    static Held held;
    return held;
}

std::string LockPath(const std::string& folder) {
    return folder + "/" + std::string(DataFolderLock::FILE_NAME);
}

// The lock file, made private when missing; read-only when the folder cannot take a new file,
// since a shared lock request needs no write access.
int OpenLockFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM))
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
    return fd;
}

// Temporary files of writers that crashed, in the folder and its own subfolders: nobody else
// writes there while the lock is held.
void RemoveLeftovers(const std::string& folder) {
    int removed = AtomicFile::RemoveLeftovers(folder);
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error))
            removed += AtomicFile::RemoveLeftovers(it->path());
    }
    if (removed > 0)
        Log::Line(folder + ": removed " + std::to_string(removed) +
                  " temporary file(s) left by an earlier crash");
}

}  // namespace

DataFolderLock::Outcome DataFolderLock::Acquire(const std::string& folder) {
    Held& held = Current();
    if (held.fd >= 0 && held.folder == folder) return Outcome::HELD;
    Release();
    const std::string path = LockPath(folder);
    int fd = OpenLockFile(path);
    if (fd < 0) {
        Log::Line(path + ": cannot make the lock file (" + std::strerror(errno) +
                  "); another game on this folder would not be noticed");
        return Outcome::UNLOCKABLE;
    }
    // flock, not fcntl: the lock belongs to this open file, so no other descriptor of the
    // process closing the same file can drop it.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::IN_USE;
        Log::Line(path + ": cannot lock: " + std::strerror(error));
        return Outcome::UNLOCKABLE;
    }
    held.fd = fd;
    held.folder = folder;
    RemoveLeftovers(folder);
    return Outcome::HELD;
}

std::string DataFolderLock::InUseMessage(const std::string& folder) {
    return "velvetbloom: the data folder " + folder +
           " is in use by another game; only one game can play in a data folder at a time "
           "(close the other one, or give this one another --data-dir)";
}

void DataFolderLock::Release() {
    Held& held = Current();
    if (held.fd >= 0) ::close(held.fd);
    held = Held{};
}

}  // namespace vb
