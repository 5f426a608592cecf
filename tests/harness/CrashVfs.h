#pragma once

#include <functional>
#include <string>

namespace vb::harness {

// An SQLite file layer over the system's own that reports every write, flush, truncation and
// deletion before it happens, so a harness can stop the process at each of them or make it
// fail. Installed as the default layer for the whole process.
class CrashVfs {
public:
    // `point` gets what is about to happen ("store write", "store flush", ...) and the file; a
    // non-zero SQLite error code makes the operation fail with it instead.
    using Hook = std::function<int(const std::string& point, const std::string& file)>;
    static bool Install(Hook hook);
};

}  // namespace vb::harness
