#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// Where the resident memory of this process is at one moment, for the memory figures: the
// mappings of /proc/self/smaps grouped by what owns them, the allocator's view of its arenas and
// whatever the caller adds (the game: its live textures). Off unless VB_MEMORY_REPORT is set; the
// figures are only logged, play never sees them.
class MemoryReport {
public:
    static bool Wanted();

    // Resident kilobytes of the mappings, by owner.
    struct Resident {
        int64_t total = 0;
        int64_t mainHeap = 0;    // the brk heap: the main thread's arena
        int64_t anonymous = 0;   // other arenas, large blocks, thread stacks, driver mappings
        int64_t driverCode = 0;  // the GL driver's and its compiler's libraries
        int64_t ownCode = 0;     // the game's own program
        int64_t otherFiles = 0;  // every other library and mapped file
        int64_t stack = 0;       // the main thread's stack
    };
    // Groups the text of an smaps file; `program` is the path of the running program.
    static Resident ParseSmaps(std::string_view smaps, std::string_view program);

    // One log line, "memory NAME: ...", with the figures as they are now. Reads only /proc and
    // the allocator, so any program can report the same columns.
    static std::string Line(std::string_view name);

    // The allocator's arenas: the main one and one for each thread that found none free; -1
    // where it cannot tell.
    static int ArenaCount();

    // Resident kilobytes now, cheaply (one small read): for following the peak frame by frame.
    static int64_t ResidentKilobytes();
};

}  // namespace vb
