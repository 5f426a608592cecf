/*
 * Measures the process's resident memory and formats it for the log. Line reads the smaps text,
 * ParseSmaps charges each mapping's Rss to an owner chosen by Bucket, and on glibc the allocator's
 * own figures are appended. ResidentKilobytes is a separate, cheaper path that reads one total and
 * no owners. Nothing is kept between calls.
 */
#include "engine/app/MemoryReport.h"

#include <malloc.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace vb {
namespace {

// Mesa's software driver: the GL library, its gallium core and the LLVM it compiles shaders with.
bool IsDriverLibrary(std::string_view path) {
    constexpr std::array<std::string_view, 6> NAMES = {"libgallium", "libLLVM", "_dri.so",
                                                       "libGLESv2",  "libEGL",  "libglapi"};
    for (std::string_view name : NAMES)
        if (path.find(name) != std::string_view::npos) return true;
    return false;
}

// A mapping's header line starts with its address range: "lo-hi perms offset dev inode path".
bool IsMappingHeader(std::string_view line) {
    // The text before the first dash must be all hex digits: "7f00-7f10 r-xp" passes, while "Rss:
    // 12 kB" has no dash and fails.
    size_t dash = line.find('-');
    if (dash == 0 || dash == std::string_view::npos) return false;
    for (size_t i = 0; i < dash; ++i)
        if (std::isxdigit(static_cast<unsigned char>(line[i])) == 0) return false;
    return true;
}

std::string_view MappingPath(std::string_view header) {
    // Five fields come before the path, which may be absent.
    size_t at = 0;
    // Each turn skips one field and the spaces after it. Taking the rest of the line keeps a path
    // with spaces whole, and a header that ends early gives an empty path.
    for (int field = 0; field < 5; ++field) {
        at = header.find(' ', at);
        if (at == std::string_view::npos) return {};
        at = header.find_first_not_of(' ', at);
        if (at == std::string_view::npos) return {};
    }
    return header.substr(at);
}

// The order of the tests decides the owner. The empty path goes first because front() needs a
// character, the program is tested before the driver names so that its own path cannot match one,
// and bracketed names other than heap and stack fall to anonymous.
int64_t* Bucket(MemoryReport::Resident& resident, std::string_view path, std::string_view program) {
    if (path.empty()) return &resident.anonymous;
    if (path == "[heap]") return &resident.mainHeap;
    if (path == "[stack]") return &resident.stack;
    if (!program.empty() && path == program) return &resident.ownCode;
    if (IsDriverLibrary(path)) return &resident.driverCode;
    if (path.front() == '[') return &resident.anonymous;
    return &resident.otherFiles;
}

// A file that cannot be opened gives an empty string, which ParseSmaps turns into zeros.
std::string ReadFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

double Megabytes(int64_t kilobytes) {
    return static_cast<double>(kilobytes) / 1024.0;
}

// The argument type picks the unit: int64_t means kilobytes, size_t means bytes. Passing the wrong
// one puts the result off by a factor of 1024.
double Megabytes(size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace

bool MemoryReport::Wanted() {
    const char* value = std::getenv("VB_MEMORY_REPORT");
    return value != nullptr && *value != '\0' && *value != '0';
}

MemoryReport::Resident MemoryReport::ParseSmaps(std::string_view smaps, std::string_view program) {
    Resident resident;
    // Stays on the latest header's owner until the next header. After a "[heap]" header, "Rss:
    // 2048 kB" adds 2048 to both mainHeap and total.
    int64_t* bucket = &resident.anonymous;
    while (!smaps.empty()) {
        size_t end = smaps.find('\n');
        std::string_view line = smaps.substr(0, end);
        smaps = end == std::string_view::npos ? std::string_view{} : smaps.substr(end + 1);
        if (IsMappingHeader(line)) {
            bucket = Bucket(resident, MappingPath(line), program);
        } else if (line.starts_with("Rss:")) {
            int64_t kilobytes = std::strtoll(line.data() + 4, nullptr, 10);
            *bucket += kilobytes;
            resident.total += kilobytes;
        }
    }
    return resident;
}

int MemoryReport::ArenaCount() {
#ifdef __GLIBC__
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (out == nullptr) return -1;
    int ok = malloc_info(0, out);
    // Closing flushes the stream and settles text and size, so it must come before they are read;
    // the buffer is then ours to free.
    std::fclose(out);
    int count = 0;
    for (std::string_view rest(text, size); ok == 0;) {
        size_t at = rest.find("<heap nr=");
        if (at == std::string_view::npos) break;
        ++count;
        // Steps past the start of this match so that the next search cannot find it again.
        rest.remove_prefix(at + 1);
    }
    std::free(text);
    return ok == 0 ? count : -1;
#else
    return -1;
#endif
}

int64_t MemoryReport::ResidentKilobytes() {
    // "size resident shared ...", in pages.
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0;
    int64_t resident = 0;
    if (!(statm >> size >> resident)) return 0;
    // Pages to kilobytes: with 4096-byte pages the factor is 4, so 500 pages give 2000.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string MemoryReport::Line(std::string_view name) {
    std::error_code ec;
    // If the link cannot be read, program is empty and the game's own code is counted under other
    // files.
    std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    Resident r = ParseSmaps(ReadFile("/proc/self/smaps"), program);
    char line[512];
    int used = std::snprintf(
        line, sizeof line,
        "memory %.*s: resident %.1f MB: anonymous %.1f, main heap %.1f, driver code %.1f, own "
        "code %.1f, other files %.1f, stack %.1f",
        static_cast<int>(name.size()), name.data(), Megabytes(r.total), Megabytes(r.anonymous),
        Megabytes(r.mainHeap), Megabytes(r.driverCode), Megabytes(r.ownCode),
        Megabytes(r.otherFiles), Megabytes(r.stack));
#ifdef __GLIBC__
    struct mallinfo2 info = mallinfo2();
    // Appends at the end of the first part, over its terminator. These figures describe memory
    // partly counted in the mappings above, so the two sets must not be added together.
    std::snprintf(line + used, sizeof line - static_cast<size_t>(used),
                  "; malloc in use %.1f MB, free in arenas %.1f MB, arenas %.1f MB, large blocks "
                  "%.1f MB, %d arenas",
                  Megabytes(info.uordblks), Megabytes(info.fordblks), Megabytes(info.arena),
                  Megabytes(info.hblkhd), ArenaCount());
#else
    (void)used;
#endif
    return line;
}

}  // namespace vb
