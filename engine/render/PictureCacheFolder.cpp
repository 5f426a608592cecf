#include "engine/render/PictureCacheFolder.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace vb {

namespace fs = std::filesystem;

namespace {

// A live writer's temporary file lasts milliseconds; an older one is a crashed writer's.
constexpr auto LEFTOVER_AGE = std::chrono::hours(1);

bool IsEntryName(const std::string& name) {
    return name.size() > std::strlen(PictureCacheFolder::ENTRY_ENDING) &&
           name.ends_with(PictureCacheFolder::ENTRY_ENDING) && !AtomicFile::IsTemporaryName(name);
}

struct Entry {
    fs::path path;
    fs::file_time_type used;
    int64_t bytes;
};

// The folder's entries; what is in the way is set aside, leftovers of crashed writers go.
std::vector<Entry> ScanFolder(const fs::path& folder) {
    std::vector<Entry> entries;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        std::error_code statError;
        fs::file_status status = it->symlink_status(statError);
        if (AtomicFile::IsTemporaryName(name) && fs::is_regular_file(status)) {
            if (now - it->last_write_time(statError) > LEFTOVER_AGE) fs::remove(path, statError);
            continue;
        }
        if (!IsEntryName(name)) continue;
        if (!fs::is_regular_file(status)) {
            // Once: under its new name it is no entry, and never looked at again.
            if (std::optional<fs::path> aside = AtomicFile::KeepAside(path, ".aside"))
                Log::Line(path.string() + ": not a picture file; set aside as " +
                          aside->filename().string());
            continue;
        }
        entries.push_back(
            {path, it->last_write_time(statError), static_cast<int64_t>(it->file_size(statError))});
    }
    return entries;
}

}  // namespace

// A folder of our own, private; a file in its place is set aside, a link is never used.
bool PictureCacheFolder::Prepare(const fs::path& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return true;  // made on the first write
    if (S_ISLNK(info.st_mode)) {
        Log::Line(folder.string() + ": a link where the picture cache should be; not used");
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        std::optional<fs::path> aside = AtomicFile::KeepAside(folder, ".not-a-folder");
        if (!aside) return false;
        Log::Line(folder.string() + ": not a folder; set aside as " + aside->filename().string() +
                  ", the picture cache starts afresh");
        return true;
    }
    if ((info.st_mode & 0077) != 0 && info.st_uid == ::geteuid())
        (void)::chmod(folder.c_str(), 0700);
    return true;
}

int64_t PictureCacheFolder::Trim(const fs::path& folder, int64_t limit) {
    std::vector<Entry> entries = ScanFolder(folder);
    int64_t total = 0;
    for (const Entry& entry : entries) total += entry.bytes;
    if (total > limit) {
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.used < b.used; });
        std::error_code ec;
        for (const Entry& entry : entries) {
            if (total <= limit / 4 * 3) break;
            if (fs::remove(entry.path, ec)) total -= entry.bytes;
        }
    }
    return total;
}

}  // namespace vb
