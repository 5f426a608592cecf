#include "engine/storage/AtomicFile.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace fs = std::filesystem;

namespace {

void LogError(const fs::path& path, std::string_view what, int error) {
    Log::Line(path.string() + ": " + std::string(what) + ": " + std::strerror(error));
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

fs::path AtomicFile::TemporaryPath(const fs::path& path) {
    fs::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

bool AtomicFile::SyncFolder(const fs::path& folder) {
    fs::path name = folder.empty() ? fs::path(".") : folder;
    int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        LogError(name, "cannot open folder to flush it", errno);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) LogError(name, "cannot flush folder", errno);
    ::close(fd);
    return ok;
}

bool AtomicFile::Write(const fs::path& path, std::string_view bytes) {
    fs::path temporary = TemporaryPath(path);
    // A leftover from a crash (or a link planted there) is removed, never written through.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        LogError(temporary, "cannot remove old temporary file", errno);
        return false;
    }
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        LogError(temporary, "cannot create", errno);
        return false;
    }
    const char* failed = nullptr;
    if (!WriteAll(fd, bytes)) {
        failed = "cannot write";
    } else if (::fsync(fd) != 0) {
        failed = "cannot flush";
    }
    int error = errno;
    if (::close(fd) != 0 && failed == nullptr) {
        failed = "cannot close";
        error = errno;
    }
    fs::path failedPath = temporary;
    if (failed == nullptr && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failed = "cannot rename the temporary file over it";
        failedPath = path;
        error = errno;
    }
    if (failed != nullptr) {
        LogError(failedPath, failed, error);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename is durable only once the folder entry is on disk.
    return SyncFolder(path.parent_path());
}

std::optional<std::string> AtomicFile::Read(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) LogError(path, "cannot open", errno);
        return std::nullopt;
    }
    std::string bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            LogError(path, "cannot read", errno);
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

}  // namespace vb
