/*
 * Turns each record into one line of text and appends it through POSIX calls, and reads such a
 * file back line by line.
 */
#include "engine/services/JsonLines.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/app/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonText.h"

namespace vb {

bool JsonLines::Append(const std::string& fileName, const nlohmann::ordered_json& line) {
    if (AppPaths::DataDir().empty()) {
        static bool warned = false;
        if (!warned) Log::Line(fileName + ": no data folder is set; service records are dropped");
        warned = true;
        return false;
    }
    const std::string path = AppPaths::DataDir() + "/" + fileName;
    // The replace handler writes U+FFFD for invalid UTF-8, where dump would otherwise throw.
    // Newlines inside strings come out escaped, so the record stays on one line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // O_APPEND puts each write at the file's current end, and O_NOFOLLOW makes the open fail when
    // the last path component is a symbolic link.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        Log::Line(path + ": cannot open for appending: " + std::strerror(errno));
        return false;
    }
    const char* data = text.data();
    size_t left = text.size();
    bool ok = true;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped.
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            Log::Line(path + ": append failed: " + std::strerror(errno));
            ok = false;
            break;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    ::close(fd);
    return ok;
}

std::vector<nlohmann::json> JsonLines::ReadAll(const std::string& fileName) {
    std::vector<nlohmann::json> lines;
    // A file that cannot be opened ends the loop at once and gives an empty result.
    std::ifstream in(AppPaths::DataDir() + "/" + fileName);
    std::string text;
    while (std::getline(in, text)) {
        nlohmann::json parsed = JsonText::Parse(text);
        if (!parsed.is_discarded()) lines.push_back(std::move(parsed));
    }
    return lines;
}

}  // namespace vb
