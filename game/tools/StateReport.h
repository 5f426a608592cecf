#pragma once

#include <string>

namespace vb {

// The line a recorded, replayed or self-played run ends with: one checksum of what the player
// keeps (the preferences store, the play file, the photo counter and every photo's bytes) and
// of the scenes as they stand, with the parts beside it. Two runs that agree print the same.
class StateReport {
public:
    StateReport() = delete;

    static std::string Line();
};

}  // namespace vb
