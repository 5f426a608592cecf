/*
 * Appends and reads back files of one JSON record a line. Append builds the whole line first,
 * because its size decides whether OpenForAppending rotates the file, then opens, writes and
 * closes within the call. ReadAll looks at the current file, not at the rotated one.
 */
#include "engine/services/JsonLines.h"

#include <cerrno>
#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonText.h"

namespace vb {

namespace {

int OpenAppend(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// The file to append `adding` bytes to; one that would pass the cap is first renamed to the
// rotated name and a fresh one begins.
int OpenForAppending(const std::string& path, std::size_t adding) {
    int fd = OpenAppend(path);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return fd;
    // An empty file is not rotated, so a single oversized line still gets written. With the cap at
    // 262144, 262000 bytes plus 200 rotates, while a sum of exactly 262144 still fits.
    if (info.st_size == 0 ||
        static_cast<std::size_t>(info.st_size) + adding <= JsonLines::MAX_FILE_BYTES)
        return fd;
    ::close(fd);
    const std::string rotated = path + std::string(JsonLines::ROTATED_SUFFIX);
    if (::rename(path.c_str(), rotated.c_str()) != 0)
        Log::Line(path + ": cannot be rotated: " + std::strerror(errno));
    // After a failed rename this opens the same full file again: the record is kept at the price
    // of passing the cap.
    return OpenAppend(path);
}

}  // namespace

bool JsonLines::Append(const std::string& fileName, const nlohmann::ordered_json& line) {
    if (AppPaths::DataDir().empty()) {
        static bool warned = false;
        if (!warned) Log::Line(fileName + ": no data folder is set; service records are dropped");
        warned = true;
        return false;
    }
    const std::string path = AppPaths::DataDir() + "/" + fileName;
    // Invalid UTF-8 is replaced instead of making dump throw, and line breaks inside strings come
    // out escaped, so a record stays on one line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    int fd = OpenForAppending(path, text.size());
    if (fd < 0) {
        Log::Line(path + ": cannot open for appending: " + std::strerror(errno));
        return false;
    }
    const char* data = text.data();
    size_t left = text.size();
    bool ok = true;
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            Log::Line(path + ": append failed: " + std::strerror(errno));
            ok = false;
            break;
        }
        // A write may take fewer bytes than asked; the loop goes on from the first unwritten one.
        data += written;
        left -= static_cast<size_t>(written);
    }
    ::close(fd);
    return ok;
}

std::vector<nlohmann::json> JsonLines::ReadAll(const std::string& fileName) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(
        AtomicFile::Read(AppPaths::DataDir() + "/" + fileName, 2 * MAX_FILE_BYTES).value_or(""));
    std::string text;
    while (std::getline(in, text)) {
        nlohmann::json parsed = JsonText::Parse(text);
        if (!parsed.is_discarded()) lines.push_back(std::move(parsed));
    }
    return lines;
}

}  // namespace vb
