/*
 * Replaces whole files by way of a temporary file and a rename, and reads them back under a size
 * limit. Write goes through create, write, flush, close and rename in that order, then flushes the
 * folder; a failure before the rename leaves the target untouched and removes the temporary file.
 * Load checks the opened file before reading it, and Read reduces its result to bytes or nothing.
 * The steps of Write and the read first ask the shared fault hook, whose injected errno takes the
 * same error path as a real failure.
 */
#include "engine/storage/AtomicFile.h"

#include "engine/core/Log.h"
#include "engine/platform/StorageSync.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/DataFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace fs = std::filesystem;

namespace {

AtomicFile::FaultHook& Hook() {
    static AtomicFile::FaultHook hook;
    return hook;
}

// The injected errno for a step, or 0 to go on.
int Fault(AtomicFile::Step step, const fs::path& path) {
    const AtomicFile::FaultHook& hook = Hook();
    // An empty std::function throws when called, so no hook has to be turned into 0 here.
    return hook ? hook(step, path) : 0;
}

void LogError(const fs::path& path, std::string_view what, int error) {
    Log::Line(path.string() + ": " + std::string(what) + ": " + std::strerror(error));
}

bool WriteAll(int fd, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        // Asked once per write call, so a hook can fail a file partway through; empty `bytes`
        // never reaches this step.
        if (int error = Fault(AtomicFile::Step::WRITE, path)) {
            errno = error;
            return false;
        }
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // Interrupted by a signal before anything was written: the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than offered: if 4096 of 10000 go out, the next round
        // offers the remaining 5904.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Runs one system call unless a fault is injected for its step; false with errno set.
template <typename Call>
bool Do(AtomicFile::Step step, const fs::path& path, Call call) {
    if (int error = Fault(step, path)) {
        // Injected errors travel in errno like real ones, so callers need one way of reporting.
        errno = error;
        return false;
    }
    return call() == 0;
}

bool ReadAll(int fd, std::size_t maxBytes, std::string& bytes) {
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) return true;
        // Checked again although Load has compared the size, because the file can grow while it is
        // read. With a limit of 20000, a read of 16384 bytes followed by one of 5000 would make
        // 21384, so the second is refused with EFBIG.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            errno = EFBIG;
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

void AtomicFile::SetFaultHook(FaultHook hook) {
    Hook() = std::move(hook);
}

const char* AtomicFile::StepName(Step step) {
    switch (step) {
        case Step::CREATE:
            return "create";
        case Step::WRITE:
            return "write";
        case Step::SYNC:
            return "flush";
        case Step::CLOSE:
            return "close";
        case Step::RENAME:
            return "rename";
        case Step::SYNC_FOLDER:
            return "folder flush";
        case Step::READ:
            return "read";
    }
    return "?";
}

fs::path AtomicFile::TemporaryPath(const fs::path& path) {
    // Per process and per thread: two games, or two writer threads, never share one.
    fs::path temporary = path;
    // Only the name is extended, so the file lies in the target's own folder: rename cannot cross
    // file systems.
    temporary +=
        std::string(TEMPORARY_MARK) + std::to_string(::getpid()) + "-" + std::to_string(::gettid());
    return temporary;
}

bool AtomicFile::IsTemporaryName(std::string_view name) {
    // For `save.json.tmp-123-456` the mark is found at 9 and `123-456` is left, two runs of digits
    // around a dash. `.tmp-1-2` is refused for having no target name before the mark, and
    // `a.tmp-1-2-3` because its second part is `2-3`.
    std::size_t mark = name.rfind(TEMPORARY_MARK);
    if (mark == std::string_view::npos || mark == 0) return false;
    std::string_view numbers = name.substr(mark + TEMPORARY_MARK.size());
    std::size_t dash = numbers.find('-');
    auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && digits(numbers.substr(0, dash)) &&
           digits(numbers.substr(dash + 1));
}

int AtomicFile::RemoveLeftovers(const fs::path& folder, std::chrono::seconds minimumAge) {
    const std::time_t before = std::time(nullptr) - static_cast<std::time_t>(minimumAge.count());
    int removed = 0;
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing; the loop ends
    // and the count so far is returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& entry = it->path();
        if (!IsTemporaryName(entry.filename().string())) continue;
        // Only a file: a link or a folder under such a name is not ours to remove.
        struct stat info {};
        if (::lstat(entry.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        // With a minimum age of 60 seconds, a file changed 30 seconds ago stays and one changed 90
        // seconds ago goes. An age of 0 skips the test, so even a file with a time in the future
        // is removed.
        if (minimumAge.count() > 0 && info.st_mtime > before) continue;
        if (::unlink(entry.c_str()) == 0) ++removed;
    }
    return removed;
}

bool AtomicFile::SyncFolder(const fs::path& folder) {
    // The parent path of a bare name such as `save.json` is empty, which open would refuse; the
    // folder meant is the current one.
    fs::path name = folder.empty() ? fs::path(".") : folder;
    if (int error = Fault(Step::SYNC_FOLDER, name)) {
        LogError(name, "cannot flush folder", error);
        return false;
    }
    int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        LogError(name, "cannot open folder to flush it", errno);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) LogError(name, "cannot flush folder", errno);
    ::close(fd);
    // Reported only after a successful flush.
    if (ok) StorageSync::FolderFlushed(name);
    return ok;
}

bool AtomicFile::Write(const fs::path& path, std::string_view bytes) {
    if (std::optional<std::string> link = DataFolder::LinkOnTheWay(AppPaths::DataDir(), path)) {
        Log::Line(path.string() + ": not written: " + *link +
                  " is a link, and links out of the data folder are not followed");
        return false;
    }
    fs::path temporary = TemporaryPath(path);
    // A leftover from a crash (or a link planted there) is removed, never written through.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        LogError(temporary, "cannot remove old temporary file", errno);
        return false;
    }
    int fd = -1;
    // Do expects 0 for success while open returns a descriptor, hence the mapping in the lambda.
    // O_EXCL makes the call fail if something has taken the name since the unlink above.
    if (!Do(Step::CREATE, temporary, [&] {
            fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                        0600);
            return fd < 0 ? -1 : 0;
        })) {
        LogError(temporary, "cannot create", errno);
        return false;
    }
    const char* failed = nullptr;
    if (!WriteAll(fd, bytes, temporary)) {
        failed = "cannot write";
    } else if (!Do(Step::SYNC, temporary, [&] { return ::fsync(fd); })) {
        // Never tried again: after a failed flush the kernel may have dropped the pages, so
        // only a whole new write (the next save, from memory) is trustworthy.
        failed = "cannot flush";
    }
    // Saved now, because the close below can overwrite errno and the log must give the reason of
    // the first failure.
    int error = errno;
    // The close comes after a failed write or flush too, so that the descriptor is released; its
    // own error counts only when nothing failed before it.
    if (!Do(Step::CLOSE, temporary, [&] { return ::close(fd); }) && failed == nullptr) {
        failed = "cannot close";
        error = errno;
    }
    fs::path failedPath = temporary;
    // Reached only with the bytes flushed and the file closed; renaming earlier could put a name
    // in place whose contents are not on disk yet. The fault hook gets the target path for this
    // step, the temporary one for those before.
    if (failed == nullptr &&
        !Do(Step::RENAME, path, [&] { return ::rename(temporary.c_str(), path.c_str()); })) {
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

AtomicFile::ReadResult AtomicFile::Load(const fs::path& path, std::size_t maxBytes) {
    ReadResult result;
    // Non-blocking, so that a FIFO in the file's place cannot hold the game up.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // The result starts as MISSING, so an absent file returns silently.
        if (errno == ENOENT) return result;
        LogError(path, "cannot open", errno);
        result.status = ReadStatus::FAILED;
        return result;
    }
    struct stat info {};
    // The checks ask the open descriptor, not the path, so they describe the very file that is
    // read even if another is renamed over it meanwhile.
    if (::fstat(fd, &info) != 0) {
        LogError(path, "cannot read", errno);
        result.status = ReadStatus::FAILED;
    } else if (S_ISDIR(info.st_mode)) {
        LogError(path, "cannot read", EISDIR);
        result.status = ReadStatus::NOT_A_FILE;
    } else if (!S_ISREG(info.st_mode)) {
        Log::Line(path.string() + ": not a regular file; not read");
        result.status = ReadStatus::NOT_A_FILE;
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        Log::Line(path.string() + ": " + std::to_string(info.st_size) + " bytes, more than the " +
                  std::to_string(maxBytes) + " it may hold; not read");
        result.status = ReadStatus::TOO_LARGE;
    } else {
        // The size has passed the limit test, so this reserves at most maxBytes.
        result.bytes.reserve(static_cast<std::size_t>(info.st_size));
        // Asked once per load, not once per read call.
        int error = Fault(Step::READ, path);
        if (error == 0 && ReadAll(fd, maxBytes, result.bytes)) {
            result.status = ReadStatus::OK;
        } else {
            if (error == 0) error = errno;
            LogError(path, "cannot read", error);
            result.status = error == EFBIG ? ReadStatus::TOO_LARGE : ReadStatus::FAILED;
            // Drops what was read before the failure, so no caller gets part of a file.
            result.bytes.clear();
        }
    }
    ::close(fd);
    return result;
}

std::optional<std::string> AtomicFile::Read(const fs::path& path, std::size_t maxBytes) {
    ReadResult result = Load(path, maxBytes);
    // Missing, refused and failed all look alike from here; a caller that must tell an absent file
    // from an unreadable one needs Load.
    if (result.status != ReadStatus::OK) return std::nullopt;
    return std::move(result.bytes);
}

std::optional<fs::path> AtomicFile::KeepAside(const fs::path& path, std::string_view suffix) {
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = path;
        // With the suffix `.bad`, `save.json` becomes `save.json.bad`, then `save.json.bad-2`, and
        // so on up to `-9999`.
        aside += std::string(suffix) + (n == 1 ? std::string() : "-" + std::to_string(n));
        // No-replace rename: two keepers never pick the same name and overwrite each other.
#ifdef RENAME_NOREPLACE
        int done = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
#else
        int done = -1;
        // Sends platforms without the call into the fallback below.
        errno = ENOSYS;
#endif
        if (done != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without it: main thread only, so a look first is enough.
            struct stat info {};
            // lstat also sees a dangling link as a taken name. Errno 0 marks the name as free and
            // lets the plain rename run; EEXIST falls through to the next number.
            errno = ::lstat(aside.c_str(), &info) == 0 ? EEXIST : 0;
            if (errno == 0) done = ::rename(path.c_str(), aside.c_str());
        }
        if (done == 0) {
            (void)SyncFolder(path.parent_path());
            return aside;
        }
        // Only a taken name is worth another round; another error, such as ENOENT for a missing
        // `path`, would come back for each number.
        if (errno != EEXIST) {
            LogError(path, "cannot be kept aside", errno);
            return std::nullopt;
        }
    }
    Log::Line(path.string() + ": cannot be kept aside: too many copies kept already");
    return std::nullopt;
}

}  // namespace vb
